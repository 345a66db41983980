// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window choosing the large deck with its items due for review
// shown first, against the option off: the review store holds 100,000 items
// of the deck, 1,000 of them due. Opening should cost about the same: the
// first due item is read where it was seen, whatever the deck's size and the
// number of items in the store.

#include "BenchData.h"
#include "SettingsFolder.h"

#include "deck/DeckReader.h"
#include "platform/FakePlatform.h"
#include "reviewstore/ReviewStore.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "ui/CCardDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

namespace {

constexpr int StoredItems = 100000;
constexpr int DueItems = 1000;
// The reviews were recorded then; the window opens a day later, when the
// items failed then are due and those known are not yet.
const QDateTime Reviewed(QDate(2026, 1, 5), QTime(19, 0));
const QDateTime Opened = Reviewed.addDays(1).addSecs(3600);

QString DeckPath()
{
    return QString::fromStdString(BenchDataFile("deck-200MB.txt").string());
}

// The store of the bench, made once beside the decks: StoredItems items
// last seen in the deck, DueItems of them due when the window opens. The
// deck says the same few facts over and over, and an item's memory belongs
// to its text, so the due items are the first DueItems different lines of
// the deck, failed on Reviewed, and the rest are known items of texts of
// their own, placed all over the deck: they are never due in the bench, and
// never read.
bool HoldsTheDueItems(const QString &file, const QString &deckKey)
{
    ReviewStore store(file);
    return QFile::exists(file) && store.CountDue(deckKey, Opened.toMSecsSinceEpoch()) == DueItems;
}

QString BenchStore()
{
    const QString file =
        QString::fromStdString(BenchDataFile("reviews-100k-items.sqlite").string());
    const QString deckKey = ReviewStore::DeckPathKey(DeckPath());
    if (HoldsTheDueItems(file, deckKey))
        return file;
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-wal"));
    {
        ReviewStore store(file);
        const review::Scheduler scheduler;
        deck::DeckReader reader;
        const deck::ReadResult *read = &reader.Open(DeckPath().toStdString(), false, 0);
        std::set<std::pair<std::uint32_t, std::uint64_t>> failed;
        while (failed.size() < DueItems && read->HasItem() && !read->Wrapped) {
            const deck::ItemFingerprint text = deck::LineFingerprintOf(read->Text);
            if (failed.emplace(text.Length, text.Hash).second &&
                !store.Record({text, deckKey, reader.CurrentItemOffset()}, review::Rating::Again,
                              Reviewed, scheduler))
                return {};
            read = &reader.Next();
        }
        const std::int64_t deckBytes = QFileInfo(DeckPath()).size();
        for (int i = DueItems; i < StoredItems; ++i) {
            // A length no line of the deck has: no text of the deck's own.
            const deck::ItemFingerprint text{static_cast<std::uint32_t>(2000 + i % 500),
                                             0x9E3779B97F4A7C15u *
                                                 static_cast<std::uint64_t>(i + 1)};
            if (!store.Record({text, deckKey, deckBytes / StoredItems * i}, review::Rating::Good,
                              Reviewed, scheduler))
                return {};
        }
    }
    return HoldsTheDueItems(file, deckKey) ? file : QString();
}

// A card window on the scripted platform, with settings, check files and
// the review store in a folder of its own.
class BenchCard
{
public:
    BenchCard(const QString &store, bool dueFirst)
    {
        qputenv("XDG_DATA_HOME", m_folder.FilePath(QStringLiteral("data")).toLocal8Bit());
        const QString copy = ReviewStore::DefaultFilePath();
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(store, copy);
        m_stored.WriteProfileInt(SettingsStore::Section, QStringLiteral("DueFirst"),
                                 dueFirst ? 1 : 0);
        m_platform.setProgramFilePath(m_folder.FilePath(QStringLiteral("ankifuda")));
        m_platform.setNow(Opened);
        m_card = std::make_unique<CCardDlg>(m_settings, m_stored, m_platform);
    }

    FakePlatform &Platform() { return m_platform; }
    CCardDlg &Card() { return *m_card; }

private:
    SettingsFolder m_folder;
    FakePlatform m_platform;
    Settings m_settings;
    SettingsStore m_stored;
    std::unique_ptr<CCardDlg> m_card;
};

void ChangeDeck(benchmark::State &state, bool dueFirst)
{
    const QString store = BenchStore();
    if (store.isEmpty()) {
        state.SkipWithError("the review store could not be made; scripts/bench makes the deck");
        return;
    }
    BenchCard bench(store, dueFirst);
    const QString deck = DeckPath();
    for (auto _ : state) {
        bench.Platform().queueOpenFile(deck);
        bench.Card().OnOK();
        // What the window does right after, such as counting the due items.
        QCoreApplication::processEvents();
        bench.Platform().clearCalls();
    }
    if (bench.Card().DeckMissing() || bench.Card().ShowsDueItems() != dueFirst)
        state.SkipWithError("the deck did not open as it should");
}

BENCHMARK_CAPTURE(ChangeDeck, due_first_off, false);
BENCHMARK_CAPTURE(ChangeDeck, due_first_on, true);

} // namespace
