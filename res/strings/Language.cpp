// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "strings/Language.h"

namespace res {

const QList<Language> &AvailableLanguages()
{
    // Named by the build, as it compiled them into the resources: listing
    // the resource folder would cost a start more than all the rest of
    // choosing and loading a translation.
    static const QList<Language> languages = [] {
        QList<Language> names;
        for (const QString &name : QStringLiteral(ANKIFUDA_LANGUAGES).split(u','))
            names.append(Language(name));
        return names;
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
