// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckReader.h"
#include "deck/FingerprintSearch.h"
#include "reviewstore/ReviewStore.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <unordered_set>
#include <vector>

// The items of a deck that are due for review, in the order they come: most
// overdue first. Opening a deck stays as quick as ever: the store hands out
// the first alone and the rest a page at a time, and each is read where it
// was seen last, through a reader of its own, and shown when its text is
// still there. That reader stays open while the deck file is the one it
// opened, unchanged, so that opening the deck again reads no head twice.
// One that moved a little is found near its place; one that moved further
// is looked for through the whole deck behind the window, a slice at a time,
// and shown once found; one that is no longer in the deck is skipped, and
// the store forgets that it was there. Behind the window, too, every item
// due is looked for where it was seen, or near there, as soon as the deck
// opens: when one is not found (the deck was edited), the whole deck is
// looked through at once, so that the count of items due leaves out those
// the edit removed before the learner comes to them.
class DueQueue : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t PageSize = 32;
    // How much of the deck one slice of the search reads.
    static constexpr std::size_t SliceBytes = 2 * 1024 * 1024;
    // How many items due one slice of the look at their places reads, and
    // how long after the deck opens the look begins: it stays off the way
    // to the first item and to the next few steps.
    static constexpr std::size_t PlacesPerSlice = 32;
    static constexpr int PlaceCheckDelayMs = 250;

    explicit DueQueue(QObject *parent = nullptr);

    // Begins with the items of the deck at path that are due before
    // dueBeforeMs, filed under deckKey in store (which must outlive the
    // queue's use). deck: which file the path names now (the card's reader
    // has just opened it). False when the store cannot be read.
    bool Begin(ReviewStore &store, const QString &deckKey, const std::filesystem::path &path,
               const deck::FileIdentity &deck, std::int64_t dueBeforeMs);
    // Forgets everything; a search in progress ends. The deck stays open
    // for the next Begin.
    void Stop();
    // Stops, and closes the deck too.
    void Close();

    // The next due item, read from the deck; nothing when none is left. After
    // Previous, the items already shown come again first.
    const deck::ReadResult *Next();
    // The due item shown before the one on show.
    const deck::ReadResult *Previous();
    bool CanGoBack() const { return m_place > 0; }
    // Where the item returned last was read from, and the position after it.
    std::int64_t Offset() const { return m_reader.CurrentItemOffset(); }
    deck::DeckReader::Offset Tell() const { return m_reader.Tell(); }

    bool Searching() const { return m_search.Running(); }

Q_SIGNALS:
    // The store has forgotten the places of items that are gone from the
    // deck: fewer are due in it.
    void PlacesForgotten();

private:
    std::optional<DueItem> NextFromStore();
    // Reads the item at offset; true when its text is the item's.
    bool ReadAt(std::int64_t offset, const deck::ItemFingerprint &line);
    // What reader reads at offset; null where no item can begin.
    const deck::ReadResult *ReadItem(deck::DeckReader &reader, std::int64_t offset) const;
    // Reads the item where it was seen, or near there.
    bool ReadNear(const DueItem &item);
    // What reader reads near where item was seen; null where no item can begin.
    const deck::ReadResult *ReadNearWith(deck::DeckReader &reader, const DueItem &item) const;
    // Notes the item read last as shown, and answers with it.
    const deck::ReadResult *Shown(const DueItem &item);
    const deck::ReadResult *ShownAgain(const DueItem &item);
    // An item found by the search, if one waits for it.
    const deck::ReadResult *FromWaiting();
    void Wait(const DueItem &item);
    // The whole deck is read once, for every item due (and for wanted).
    void BeginSearch(const std::optional<deck::ItemFingerprint> &wanted);
    // One slice of the look at the places of the items due.
    void CheckPlaces();
    void SearchSlice();
    void FinishSearch();
    void SearchComplete();

    ReviewStore *m_store = nullptr;
    QString m_deckKey;
    std::filesystem::path m_path;
    std::int64_t m_dueBefore = 0;

    deck::DeckReader m_reader;
    const deck::ReadResult *m_last = nullptr; // what m_reader read last
    std::vector<DueItem> m_page;
    std::size_t m_inPage = 0;
    bool m_storeDone = true;
    std::unordered_set<std::int64_t> m_seen; // ids of the items shown

    // The items shown, in order, and the place of the one on show in it.
    std::vector<DueItem> m_history;
    std::size_t m_place = 0;

    // Items not where they were seen: they wait for the search.
    std::deque<DueItem> m_waiting;
    deck::FingerprintSearch m_search;
    std::vector<DueItem> m_searched; // every due item the search looks for
    bool m_searchBegun = false;
    bool m_placesForgotten = false;
    QTimer m_timer;

    // The look at the places of the items due, with a reader of its own.
    deck::DeckReader m_placeReader;
    std::vector<DueItem> m_placesToCheck;
    std::size_t m_placesChecked = 0;
    QTimer m_placeTimer;
};
