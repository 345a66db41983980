// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/DueQueue.h"

#include <algorithm>
#include <limits>

namespace {

// Whether what was read is the item of line.
bool IsItem(const deck::ReadResult &read, const deck::ItemFingerprint &line)
{
    return read.HasItem() && deck::LineFingerprintOf(read.Text) == line;
}

} // namespace

DueQueue::DueQueue(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &DueQueue::SearchSlice);
    connect(&m_placeTimer, &QTimer::timeout, this, &DueQueue::CheckPlaces);
}

bool DueQueue::Begin(ReviewStore &store, const QString &deckKey, const std::filesystem::path &path,
                     const deck::FileIdentity &deck, std::int64_t dueBeforeMs)
{
    Stop();
    // A deck written over or replaced since is read afresh.
    if (m_reader.IsOpen() && !(m_reader.Identity() == deck))
        m_reader.Close();
    m_store = &store;
    m_deckKey = deckKey;
    if (m_path.native() != path.native())
        m_path = path;
    m_dueBefore = dueBeforeMs;
    // The first item alone: the deck is on screen the sooner, and a learner
    // who studies only that one never waits for the rest.
    const std::optional<std::vector<DueItem>> first = store.DueItems(deckKey, dueBeforeMs, 1);
    if (!first) {
        m_store = nullptr;
        return false;
    }
    m_page = *first;
    m_storeDone = m_page.empty();
    if (!m_storeDone)
        m_placeTimer.start(PlaceCheckDelayMs);
    return true;
}

void DueQueue::Stop()
{
    m_timer.stop();
    m_placeTimer.stop();
    m_placesToCheck.clear();
    m_placesChecked = 0;
    m_placeReader.Close();
    m_search.Clear();
    m_store = nullptr;
    m_page.clear();
    m_inPage = 0;
    m_storeDone = true;
    m_seen.clear();
    m_history.clear();
    m_place = 0;
    m_waiting.clear();
    m_searched.clear();
    m_searchBegun = false;
    m_placesForgotten = false;
    m_last = nullptr;
}

void DueQueue::Close()
{
    Stop();
    m_reader.Close();
}

std::optional<DueItem> DueQueue::NextFromStore()
{
    if (m_inPage == m_page.size()) {
        if (m_storeDone || m_page.empty() || m_store == nullptr)
            return std::nullopt;
        const auto page = m_store->DueItems(m_deckKey, m_dueBefore, PageSize, m_page.back());
        if (!page)
            return std::nullopt;
        m_page = *page;
        m_inPage = 0;
        m_storeDone = m_page.size() < PageSize;
        if (m_page.empty())
            return std::nullopt;
    }
    return m_page[m_inPage++];
}

const deck::ReadResult *DueQueue::ReadItem(deck::DeckReader &reader, std::int64_t offset) const
{
    if (offset < 0 || offset > std::numeric_limits<deck::DeckReader::Offset>::max())
        return nullptr;
    const auto at = static_cast<deck::DeckReader::Offset>(offset);
    return reader.IsOpen() ? &reader.ReadFrom(at) : &reader.Open(m_path, true, at);
}

bool DueQueue::ReadAt(std::int64_t offset, const deck::ItemFingerprint &line)
{
    const deck::ReadResult *read = ReadItem(m_reader, offset);
    if (read == nullptr)
        return false;
    m_last = read;
    return IsItem(*read, line);
}

const deck::ReadResult *DueQueue::ReadNearWith(deck::DeckReader &reader, const DueItem &item) const
{
    if (item.Offset < 0 || item.Offset > std::numeric_limits<deck::DeckReader::Offset>::max())
        return nullptr;
    // As a resume looks for the item it stopped at: near its offset.
    return &reader.Open(m_path, true, static_cast<deck::DeckReader::Offset>(item.Offset),
                        deck::WithLineEnd(item.Fingerprint));
}

bool DueQueue::ReadNear(const DueItem &item)
{
    if (ReadAt(item.Offset, item.Fingerprint))
        return true;
    // Once the whole deck is being looked through, that finds it.
    if (m_searchBegun)
        return false;
    const deck::ReadResult *read = ReadNearWith(m_reader, item);
    if (read == nullptr)
        return false;
    m_last = read;
    return IsItem(*read, item.Fingerprint);
}

const deck::ReadResult *DueQueue::Shown(const DueItem &item)
{
    DueItem shown = item;
    shown.Offset = m_reader.CurrentItemOffset();
    m_seen.insert(item.Id);
    m_history.push_back(shown);
    m_place = m_history.size() - 1;
    return m_last;
}

const deck::ReadResult *DueQueue::ShownAgain(const DueItem &item)
{
    // The deck may have changed since: whatever is there now is shown.
    ReadAt(item.Offset, item.Fingerprint);
    return m_last != nullptr && m_last->HasItem() ? m_last : nullptr;
}

void DueQueue::Wait(const DueItem &item)
{
    m_waiting.push_back(item);
    BeginSearch(item.Fingerprint);
}

void DueQueue::BeginSearch(const std::optional<deck::ItemFingerprint> &wanted)
{
    if (m_searchBegun)
        return;
    m_searchBegun = true;
    m_placeTimer.stop();
    // The whole deck is read once, for every item due: those that wait now
    // and those that may wait later.
    if (const auto due = m_store->DueItems(m_deckKey, m_dueBefore, std::numeric_limits<int>::max()))
        m_searched = *due;
    std::vector<deck::ItemFingerprint> lines;
    if (wanted)
        lines.push_back(*wanted);
    for (const DueItem &dueItem : m_searched)
        lines.push_back(dueItem.Fingerprint);
    if (m_search.Begin(m_path, lines) && !m_search.Complete())
        m_timer.start();
    else
        SearchComplete();
}

void DueQueue::CheckPlaces()
{
    if (m_store == nullptr || m_searchBegun) {
        m_placeTimer.stop();
        return;
    }
    if (m_placesChecked == 0 && m_placesToCheck.empty()) {
        const auto due = m_store->DueItems(m_deckKey, m_dueBefore, std::numeric_limits<int>::max());
        if (!due) {
            m_placeTimer.stop();
            return;
        }
        m_placesToCheck = *due;
    }
    m_placeTimer.setInterval(0); // the rest follows at once, a slice at a time
    const std::size_t end = std::min(m_placesToCheck.size(), m_placesChecked + PlacesPerSlice);
    for (; m_placesChecked < end; ++m_placesChecked) {
        const DueItem &item = m_placesToCheck[m_placesChecked];
        const deck::ReadResult *read = ReadItem(m_placeReader, item.Offset);
        if (read != nullptr && IsItem(*read, item.Fingerprint))
            continue;
        // Moved a little, it is found as the queue will find it.
        read = ReadNearWith(m_placeReader, item);
        if (read == nullptr || !IsItem(*read, item.Fingerprint)) {
            // Moved far or gone: the whole deck tells which.
            m_placeReader.Close();
            BeginSearch(std::nullopt);
            return;
        }
    }
    if (m_placesChecked == m_placesToCheck.size()) {
        m_placeTimer.stop();
        m_placeReader.Close();
    }
}

void DueQueue::SearchSlice()
{
    if (m_search.Continue(SliceBytes))
        SearchComplete();
}

void DueQueue::FinishSearch()
{
    if (m_search.Running()) {
        m_search.Continue(std::numeric_limits<std::size_t>::max());
        SearchComplete();
    }
}

void DueQueue::SearchComplete()
{
    m_timer.stop();
    if (m_store == nullptr || m_placesForgotten)
        return;
    m_placesForgotten = true;
    // What the whole deck does not hold is gone from it.
    std::vector<std::int64_t> gone;
    if (m_search.Complete() && !m_search.Failed()) {
        for (const DueItem &item : m_searched) {
            if (!m_search.OffsetOf(item.Fingerprint))
                gone.push_back(item.Id);
        }
    }
    if (!gone.empty() && m_store->ForgetPlaces(gone))
        Q_EMIT PlacesForgotten();
}

const deck::ReadResult *DueQueue::FromWaiting()
{
    // Items found by the search come first: they were due before the ones
    // the store still holds. One not found yet lets those go first.
    while (!m_waiting.empty()) {
        const DueItem item = m_waiting.front();
        const std::optional<deck::DeckReader::Offset> found = m_search.OffsetOf(item.Fingerprint);
        if (!found && m_search.Running())
            return nullptr;
        m_waiting.pop_front();
        if (found && !m_seen.contains(item.Id) && ReadAt(*found, item.Fingerprint))
            return Shown(item);
    }
    return nullptr;
}

const deck::ReadResult *DueQueue::Next()
{
    if (m_store == nullptr)
        return nullptr;
    if (m_place + 1 < m_history.size())
        return ShownAgain(m_history[++m_place]);
    for (;;) {
        if (const deck::ReadResult *found = FromWaiting())
            return found;
        const std::optional<DueItem> item = NextFromStore();
        if (!item) {
            if (m_waiting.empty() || !m_search.Running())
                return nullptr;
            // The learner is quicker than the search: it finishes now.
            FinishSearch();
            continue;
        }
        if (m_seen.contains(item->Id))
            continue;
        if (ReadNear(*item))
            return Shown(*item);
        Wait(*item);
    }
}

const deck::ReadResult *DueQueue::Previous()
{
    if (m_place == 0 || m_history.empty())
        return nullptr;
    return ShownAgain(m_history[--m_place]);
}
