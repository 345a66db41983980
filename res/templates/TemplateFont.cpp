/*
 * Builds normal-weight fonts for the window templates, registering the substitute family before
 * the first font is made.
 */
#include "templates/TemplateFont.h"

#include <mutex>

namespace res {

void TemplateFont::installSubstitutions()
{
    // Concurrent first callers wait here until both names are registered.
    static std::once_flag once;
    std::call_once(once, [] {
        const QString twin = QStringLiteral("IPAPGothic");
        QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), twin);
        QFont::insertSubstitution(QStringLiteral("MS PGothic"), twin);
    });
}

QFont TemplateFont::font(const QString &face, int pointSize)
{
    installSubstitutions();
    QFont font(face, pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace res
