#include "strings/Language.h"

namespace res {

namespace {

Language current = Language::Japanese;

} // namespace

Language LanguageOfLocale(const QString &localeName)
{
    const QString language = localeName.section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0);
    return language == QLatin1String("en") ? Language::English : Language::Japanese;
}

Language DesktopLanguage()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return LanguageOfLocale(value);
    }
    return Language::Japanese;
}

Language CurrentLanguage()
{
    return current;
}

void SetLanguage(Language language)
{
    current = language;
}

} // namespace res
