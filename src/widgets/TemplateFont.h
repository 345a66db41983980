// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The family a face is drawn with: the face where it is installed, else
    // its first installed substitute, else the face (Qt then falls back as
    // it does for any missing family). Qt finds the same substitute by
    // itself, but only after asking fontconfig for a list of fallbacks for
    // every size of the font, some milliseconds of every start.
    static QString family(const QString &face);
};

} // namespace res
