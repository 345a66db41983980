// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/TextEncoding.h"

#include <string>

namespace deck {

// The three byte strings of the item on show: the line as the deck gave it
// (with its LF), the line with the bracketed parts hidden, and the line with
// the bracket characters taken out; all three in the line's encoding.
struct ItemText
{
    std::string Raw;
    std::string Masked;
    std::string Original;
    LineEncoding Encoding = LineEncoding::Ascii;
};

} // namespace deck
