// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckReader.h"
#include "deck/ItemFingerprint.h"

#include <cstddef>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace deck {

// Looks through a whole deck, a slice at a time, for the items of a set of
// line fingerprints (LineFingerprintOf), reading it as the reader reads it,
// through a reader of its own. A window runs it between its events to find
// items that are no longer where they were seen.
class FingerprintSearch
{
public:
    struct Hash
    {
        std::size_t operator()(const ItemFingerprint &f) const
        {
            return static_cast<std::size_t>(f.Hash ^ f.Length);
        }
    };

    // Forgets any search and opens the deck to look for the fingerprints;
    // false when it cannot be opened.
    bool Begin(const std::filesystem::path &path, const std::vector<ItemFingerprint> &wanted);
    // Reads on through about `bytes` bytes of the deck; true once the whole
    // deck was read (and its file closed again).
    bool Continue(std::size_t bytes);
    void Clear();

    bool Running() const { return m_reader.IsOpen(); }
    bool Complete() const { return m_complete; }
    // The search ended because the deck could no longer be read: what was
    // not found may still be there.
    bool Failed() const { return m_failed; }
    // Where the item with a wanted fingerprint begins: the first one in the
    // deck. Only once found; before Complete(), nothing may only mean not yet.
    std::optional<DeckReader::Offset> OffsetOf(const ItemFingerprint &line) const;

private:
    void Look(const ReadResult &read);

    DeckReader m_reader;
    std::unordered_map<ItemFingerprint, std::optional<DeckReader::Offset>, Hash> m_wanted;
    std::size_t m_left = 0; // wanted fingerprints not found yet
    bool m_started = false;
    bool m_complete = false;
    bool m_failed = false;
};

} // namespace deck
