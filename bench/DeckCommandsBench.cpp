// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window's deck commands on a small and a large deck: choosing the
// deck (the file dialog answered at once) and reading it again. Both open
// the deck at its first item, so they should cost the same whatever the
// deck's size.

#include "BenchData.h"
#include "SettingsFolder.h"

#include "platform/FakePlatform.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "ui/CCardDlg.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A card window on the scripted platform, with settings and check files in a
// folder of its own.
class BenchCard
{
public:
    BenchCard()
    {
        m_platform.setProgramFilePath(m_folder.FilePath(QStringLiteral("ankifuda")));
        m_card = std::make_unique<CCardDlg>(m_settings, m_store, m_platform);
    }

    FakePlatform &Platform() { return m_platform; }
    CCardDlg &Card() { return *m_card; }

private:
    SettingsFolder m_folder;
    FakePlatform m_platform;
    Settings m_settings;
    SettingsStore m_store;
    std::unique_ptr<CCardDlg> m_card;
};

QString DeckPath(const char *deckName)
{
    return QString::fromStdString(BenchDataFile(deckName).string());
}

void ChangeDeck(benchmark::State &state, const char *deckName)
{
    BenchCard bench;
    const QString deck = DeckPath(deckName);
    for (auto _ : state) {
        bench.Platform().queueOpenFile(deck);
        bench.Card().OnOK();
        bench.Platform().clearCalls();
    }
    if (bench.Card().DeckMissing())
        state.SkipWithError("the deck does not open; scripts/bench generates it");
}

void Redisplay(benchmark::State &state, const char *deckName)
{
    BenchCard bench;
    bench.Platform().queueOpenFile(DeckPath(deckName));
    bench.Card().OnOK();
    for (auto _ : state) {
        bench.Card().OnRedisplay();
    }
    if (bench.Card().DeckMissing())
        state.SkipWithError("the deck does not open; scripts/bench generates it");
}

BENCHMARK_CAPTURE(ChangeDeck, deck_20KB, "deck-20KB.txt");
BENCHMARK_CAPTURE(ChangeDeck, deck_200MB, "deck-200MB.txt");
BENCHMARK_CAPTURE(Redisplay, deck_20KB, "deck-20KB.txt");
BENCHMARK_CAPTURE(Redisplay, deck_200MB, "deck-200MB.txt");

} // namespace
