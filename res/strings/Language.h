// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

namespace res {

// A language of the program's texts, named as its translation file is
// (res/translations/ankifuda_<name>.ts): "ja", "en", "zh_CN". Japanese is
// the program's own language; every other one is a translation of it.
class Language
{
public:
    static const Language Japanese;
    static const Language English;
    static const Language SimplifiedChinese;

    Language() = default; // Japanese
    explicit Language(QString name)
        : m_name(std::move(name))
    {}

    const QString &name() const { return m_name; }
    bool operator==(const Language &) const = default;

private:
    QString m_name = QStringLiteral("ja");
};

inline const Language Language::Japanese{};
inline const Language Language::English{QStringLiteral("en")};
inline const Language Language::SimplifiedChinese{QStringLiteral("zh_CN")};

// The languages whose translations are built into the program.
const QList<Language> &AvailableLanguages();

// The language the program speaks on a desktop of this locale: the
// translation named like the locale if there is one ("zh_CN"), else one of
// the locale's language ("en" for en_GB, "zh_CN" for zh_TW), else Japanese.
Language LanguageOfLocale(const QLocale &locale);
// The same for a locale name as the C library reads it ("en_GB.UTF-8", "C").
Language LanguageOfLocale(const QString &localeName);

// The locale the desktop asks for messages in: that of LC_ALL, else
// LC_MESSAGES, else LANG (the first that is set and not empty), read when
// asked; where none is set, the system's (on Windows the user's display
// language).
QLocale DesktopLocale();
Language DesktopLanguage();

// The language LoadString and the dialog builder speak; Japanese until set.
Language CurrentLanguage();

// Makes language the current one and installs its translations into the
// application object, in place of those of the language before: the
// language's own over English over Japanese, so that a text a translation
// lacks is shown in English, and one English lacks in Japanese. A
// translation missing from the resources ends the program, naming it.
void SetLanguage(const Language &language);

} // namespace res
