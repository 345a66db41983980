// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DisplayWidth.h"

#include "deck/DisplayWidthTables.h"

#include <algorithm>
#include <iterator>

namespace deck {

namespace {

// Sorts a code point into one of three widths by binary search in range tables.
bool Within(std::span<const CodePointRange> ranges, char32_t c)
{
    // The first range that begins above c; as the ranges are sorted and disjoint, only the one
    // before it can hold c.
    const auto after = std::upper_bound(
        ranges.begin(), ranges.end(), c,
        [](char32_t value, const CodePointRange &range) { return value < range.Low; });
    return after != ranges.begin() && c <= std::prev(after)->High;
}

} // namespace

int DisplayColumns(char32_t c)
{
    if (c < 0x80) {
        return 1;
    }
    if (Within(ZeroWidth, c)) {
        return 0;
    }
    return Within(Wide, c) ? 2 : 1;
}

} // namespace deck
