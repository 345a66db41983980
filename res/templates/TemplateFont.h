#pragma once

#include <QFont>
#include <QString>

namespace res {

// The templates name "ＭＳ Ｐゴシック". Where that font is missing (any
// desktop but a Japanese Windows one) it and its Latin name "MS PGothic"
// resolve to IPAPGothic, which has the same metrics.
class TemplateFont
{
public:
    // Registers the substitutions with QFont; only the first call acts.
    static void installSubstitutions();

    // The font of a template, substitutions installed.
    static QFont font(const QString &face, int pointSize);
};

} // namespace res
