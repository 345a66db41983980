// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckFile.h"
#include "deck/DeckLines.h"
#include "deck/ItemFingerprint.h"

#include <cstdint>

namespace deck {

// Where reading resumes for the item that was shown from an offset, after the
// deck may have been edited around it.
struct ResumePoint
{
    enum class Found
    {
        SameItem,   // the item read from the offset still has the fingerprint
        Moved,      // an item with the fingerprint, the nearest one within reach
        Container,  // no such item: the line that holds the offset, from its start
        PastTheEnd, // the text ends before the offset: Offset is where it ends
        Nothing,    // no line start within reach: read on from the offset itself
    };
    Found What = Found::Nothing;
    std::int64_t Offset = 0;
};

// Looks for the item with the fingerprint first at offset, then among the
// lines that begin within ResumeSearchReach bytes before and after it, in
// windows that grow from a few KiB (lines are counted from the first line
// start in a window, so the 999-byte cuts fall as they do for a reading from
// the deck's start). Reads a few times the reach at most, whatever the size
// of the deck, and little when the item moved little. Leaves the file
// anywhere.
ResumePoint FindResumePoint(DeckFile &file, DeckLines &lines, std::int64_t offset,
                            const ItemFingerprint &fingerprint);

inline constexpr std::int64_t ResumeSearchReach = 256 * 1024;

} // namespace deck
