// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strings/Translations.h"
#include "strings/Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <map>
#include <memory>
#include <vector>

namespace res {

namespace {

struct InstalledTranslations
{
    Language current;
    // Loaded once, by language name; kept while the program runs.
    std::map<QString, std::unique_ptr<QTranslator>> loaded;
    // Points into loaded, which owns the translators; in the order of installing.
    std::vector<QTranslator *> installed;
    // Turns null when the application object is destroyed, so a new one at the same address is not
    // taken for the old.
    QPointer<QCoreApplication> installedIn;
};

InstalledTranslations &State()
{
    static InstalledTranslations state;
    return state;
}

QTranslator *Loaded(const Language &language)
{
    // A language asked for the first time gets an empty entry here, which is filled below. The
    // reference writes straight into the map, so the next call finds the translator loaded.
    std::unique_ptr<QTranslator> &translator = State().loaded[language.name()];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        // Compiled from res/translations at build time.
        const QString file = u":/ankifuda/translations/ankifuda_" + language.name() + u".qm";
        if (!translator->load(file))
            qFatal("%s missing from the program's resources", qPrintable(file));
    }
    return translator.get();
}

// The translations of language, the one asked first last.
std::vector<Language> Chain(const Language &language)
{
    // Japanese gives {Japanese}, English {Japanese, English}, and a third language {Japanese,
    // English, third}. A text the third lacks is then looked up in English, and last in Japanese.
    std::vector<Language> chain{Language::Japanese};
    if (language != Language::Japanese)
        chain.push_back(Language::English);
    if (language != Language::Japanese && language != Language::English)
        chain.push_back(language);
    return chain;
}

void Install(InstalledTranslations &state)
{
    // When the old application object is gone there is nothing to remove from, and the pointers
    // are just forgotten.
    if (state.installedIn) {
        for (QTranslator *translator : state.installed)
            QCoreApplication::removeTranslator(translator);
    }
    state.installed.clear();
    state.installedIn = QCoreApplication::instance();
    if (!state.installedIn)
        return;
    // The application asks the translator installed last first.
    for (const Language &language : Chain(state.current)) {
        QTranslator *translator = Loaded(language);
        QCoreApplication::installTranslator(translator);
        state.installed.push_back(translator);
    }
}

} // namespace

Language CurrentLanguage()
{
    return State().current;
}

void SetLanguage(const Language &language)
{
    InstalledTranslations &state = State();
    // The first test matters without an application object, when both pointers are null and would
    // compare equal.
    const bool installed = state.installedIn && state.installedIn == QCoreApplication::instance();
    if (installed && state.current == language)
        return;
    // Set before Install, which builds the chain from it. Without an application object the choice
    // is only stored, and EnsureTranslationsInstalled applies it later.
    state.current = language;
    Install(state);
}

void EnsureTranslationsInstalled()
{
    InstalledTranslations &state = State();
    if (!state.installedIn || state.installedIn != QCoreApplication::instance())
        Install(state);
}

} // namespace res
