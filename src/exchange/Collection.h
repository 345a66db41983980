// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/NoteText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace exchange {

// One review of the package's log: when (ms since the epoch) and its grade,
// 1 again, 2 hard, 3 good, 4 easy.
struct ImportedReview
{
    std::int64_t Ms = 0;
    int Rating = 0;
};

// A deck line made from a note (and its card), with the reviews of the
// cards it was made from, in time order.
struct ImportedLine
{
    std::string Text;
    std::vector<ImportedReview> Reviews;
};

struct ImportedDeck
{
    std::string Name; // the package's name of the deck, levels joined by "::"
    std::vector<ImportedLine> Lines;
};

// A line that is not written, and why.
struct RefusedLine
{
    std::string Deck;
    std::int64_t NoteId = 0;
    std::string Text;
    LineProblem Problem = LineProblem::Fits;
};

// What a package (or a tab-separated file) holds, made into deck lines.
struct Collection
{
    std::vector<ImportedDeck> Decks;
    std::vector<RefusedLine> Refused;
    LeftOut Media;
    int Notes = 0;
};

} // namespace exchange
