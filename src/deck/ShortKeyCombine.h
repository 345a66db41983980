// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace deck {

// Scrambling with a key of at most 32 bytes, 32 bytes at a time with vector
// table look-ups, where the processor has them (AVX2 on x86-64). Every other
// key and processor goes the portable way of Scrambler::Apply; both give the
// same bytes.
//
// key[r mod L] for a draw r (0 to 32767) is found without dividing:
// q = (r * Multiplier) >> Shift is r / L exactly for every 15-bit r, with
// Shift = 15 + ceil(log2 L) and Multiplier = ceil(2^Shift / L), which is
// below 2^16. A key whose length divides 16 is repeated to 16 bytes, as
// r mod L is then (r mod 16) mod L.
struct ShortKey
{
    static constexpr std::size_t MaxLength = 32;

    std::uint16_t length = 0; // the length the look-up divides by
    std::uint16_t multiplier = 0;
    std::uint16_t shift = 0; // the shift after taking the high 16 bits
    char table[MaxLength] = {};

    // The look-up for key, if the key is short enough and this processor
    // runs the vector code.
    static std::optional<ShortKey> For(std::string_view key);
};

// Combines each of the first count bytes with the key byte its draw picks,
// 32 bytes at a time; returns how many were done (count rounded down to 32).
std::size_t CombineWithShortKey(char *bytes, const std::uint16_t *draws, std::size_t count,
                                const ShortKey &key);

} // namespace deck
