// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace deck {

// What identifies an item's text without keeping it: its length in bytes and
// a 64-bit FNV-1a hash of its bytes. The text is the item as read, with its
// line end as a single LF, so a deck saved again with other line ends keeps
// the fingerprints of its items.
struct ItemFingerprint
{
    std::uint32_t Length = 0;
    std::uint64_t Hash = 0;

    friend bool operator==(const ItemFingerprint &, const ItemFingerprint &) = default;
};

ItemFingerprint FingerprintOf(std::string_view text);

// The fingerprint of an item's text without its line end: the same line has
// the same one in every deck, also as the last line of a file that ends
// without a line break. What a review is filed under.
ItemFingerprint LineFingerprintOf(std::string_view itemText);

// The fingerprint of the text of `line` with an LF added (the hash goes on
// byte by byte): what FingerprintOf gives the item read with its LF.
ItemFingerprint WithLineEnd(const ItemFingerprint &line);

} // namespace deck
