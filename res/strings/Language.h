#pragma once

#include <QString>

namespace res {

// The language every text of the program is shown in. Japanese is the
// program's own; English is for desktops that speak it.
enum class Language
{
    Japanese,
    English,
};

// The language of a locale name as the C library reads it ("en_GB.UTF-8",
// "ja_JP", "C"): English for "en" and "en_*", Japanese for any other.
Language LanguageOfLocale(const QString &localeName);

// The language the desktop asks for messages: that of LC_ALL, else
// LC_MESSAGES, else LANG (the first that is set and not empty).
Language DesktopLanguage();

// The language LoadString and the dialog builder use; Japanese until set.
Language CurrentLanguage();
void SetLanguage(Language language);

} // namespace res
