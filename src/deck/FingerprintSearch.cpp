// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/FingerprintSearch.h"

namespace deck {

// Reads a deck item by item and notes the offset at which each wanted fingerprint first turns up.
// Begin opens the deck and looks at its first item; Continue then goes on from there, slice by
// slice. Both close the reader as soon as left_ reaches 0 or the deck has no more to give.
bool FingerprintSearch::Begin(const std::filesystem::path &path,
                              const std::vector<ItemFingerprint> &wanted)
{
    Clear();
    for (const ItemFingerprint &line : wanted)
        wanted_.emplace(line, std::nullopt);
    // Counted from the map, where duplicates in wanted have become one entry; each entry is found
    // only once.
    left_ = wanted_.size();
    const ReadResult &first = reader_.Open(path, false, 0);
    if (!reader_.IsOpen()) {
        wanted_.clear();
        return false;
    }
    started_ = true;
    Look(first);
    if (!first.HasItem() || left_ == 0) {
        reader_.Close();
        complete_ = true;
    }
    return true;
}

void FingerprintSearch::Look(const ReadResult &read)
{
    if (!read.HasItem())
        return;
    const auto found = wanted_.find(LineFingerprintOf(read.Text));
    // An offset already set is kept, so the first of several equal items counts.
    if (found != wanted_.end() && !found->second) {
        found->second = reader_.CurrentItemOffset();
        --left_;
    }
}

bool FingerprintSearch::Continue(std::size_t bytes)
{
    if (complete_ || !started_)
        return complete_;
    std::size_t read = 0;
    while (read < bytes && left_ > 0) {
        const DeckReader::Offset before = reader_.Tell();
        const ReadResult *next = &reader_.Next();
        if (next->Reloaded) {
            // The deck changed on disk: what was found may have moved.
            for (auto &[line, offset] : wanted_)
                offset.reset();
            left_ = wanted_.size();
            next = &reader_.First();
        } else if (next->Wrapped) {
            break; // every item has been looked at
        }
        if (!next->HasItem()) {
            // A deck that can no longer be read was not looked through.
            failed_ = next->Outcome != ReadOutcome::EmptyDeck;
            break;
        }
        Look(*next);
        // After a reload the position may lie before the old one: from 5000 to 40 counts as 1, not
        // -4960.
        read += static_cast<std::size_t>(std::max(reader_.Tell() - before, 1));
    }
    // The loop stops short of bytes only when the search is over; a slice used up leaves the
    // reader open for the next call.
    if (read < bytes || left_ == 0) {
        reader_.Close();
        complete_ = true;
    }
    return complete_;
}

void FingerprintSearch::Clear()
{
    reader_.Close();
    wanted_.clear();
    left_ = 0;
    started_ = false;
    complete_ = false;
    failed_ = false;
}

std::optional<DeckReader::Offset> FingerprintSearch::OffsetOf(const ItemFingerprint &line) const
{
    const auto found = wanted_.find(line);
    return found == wanted_.end() ? std::nullopt : found->second;
}

} // namespace deck
