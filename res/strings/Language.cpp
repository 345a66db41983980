// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "strings/Language.h"

#include "strings/Translations.h"

#include <QDir>

namespace res {

const QList<Language> &AvailableLanguages()
{
    static const QList<Language> languages = [] {
        const QString prefix = QStringLiteral("ankifuda_");
        const QString suffix = QStringLiteral(".qm");
        QList<Language> found;
        const QStringList files =
            QDir(TranslationsFolder()).entryList({prefix + u'*' + suffix}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            found.append(Language(file.sliced(prefix.size()).chopped(suffix.size())));
        return found;
    }();
    return languages;
}

Language LanguageOfLocale(const QLocale &locale)
{
    const QList<Language> &available = AvailableLanguages();
    const QString name = locale.name(); // "zh_CN", "en_US", "C"
    for (const Language &language : available) {
        if (language.name() == name)
            return language;
    }
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage) {
        for (const Language &language : available) {
            if (QLocale(language.name()).language() == locale.language())
                return language;
        }
    }
    return Language::Japanese;
}

Language LanguageOfLocale(const QString &localeName)
{
    return LanguageOfLocale(QLocale(localeName));
}

QLocale DesktopLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QLocale(value);
    }
    return QLocale::system();
}

Language DesktopLanguage()
{
    return LanguageOfLocale(DesktopLocale());
}

} // namespace res
