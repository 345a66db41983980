// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TemplateFont.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <mutex>

namespace res {

void TemplateFont::installSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QString twin = QStringLiteral("IPAPGothic");
        QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), twin);
        QFont::insertSubstitution(QStringLiteral("MS PGothic"), twin);
    });
}

QFont TemplateFont::font(const QString &face, int pointSize)
{
    QFont font(family(face), pointSize); // family() installs the substitutions
    font.setWeight(QFont::Normal);
    return font;
}

QString TemplateFont::family(const QString &face)
{
    installSubstitutions();
    // Windows are built in the GUI thread only; every face is looked up once.
    static QHash<QString, QString> families;
    const auto known = families.constFind(face);
    if (known != families.constEnd())
        return *known;
    // Substitutes come in lower case; the family keeps its own spelling.
    const QStringList installed = QFontDatabase::families();
    const auto spelling = [&installed](const QString &name) {
        const auto found =
            std::find_if(installed.begin(), installed.end(), [&name](const QString &family) {
                return family.compare(name, Qt::CaseInsensitive) == 0;
            });
        return found != installed.end() ? *found : QString();
    };
    QString drawnWith = face;
    if (spelling(face).isEmpty()) {
        for (const QString &substitute : QFont::substitutes(face)) {
            const QString family = spelling(substitute);
            if (!family.isEmpty()) {
                drawnWith = family;
                break;
            }
        }
    }
    families.insert(face, drawnWith);
    return drawnWith;
}

} // namespace res
