// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace deck {

// The code points from Low to High, both included.
struct CodePointRange
{
    char32_t Low;
    char32_t High;
};

// Sorted, disjoint ranges of code points from U+0080 on (written by
// tools/display-width-tables): the characters that take no column on screen
// (combining marks, zero-width and format characters, the vowels and final
// consonants of conjoining Hangul), and those that take two (East Asian wide
// and full-width characters, and the blocks whose characters Shift-JIS
// writes in two bytes).
extern const std::span<const CodePointRange> ZeroWidth;
extern const std::span<const CodePointRange> Wide;

} // namespace deck
