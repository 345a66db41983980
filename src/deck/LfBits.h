// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace deck {

// Deck lines are found 64 bytes at a time: bit i of the answer is set when
// chunk[i] is an LF.
inline std::uint64_t LfBitsOf(const char *chunk)
{
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128i lfs = _mm_set1_epi8('\n');
    for (unsigned part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk + 16 * part));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lfs)));
        bits |= static_cast<std::uint64_t>(found) << (16 * part);
    }
#else
    for (unsigned i = 0; i < 64; ++i)
        bits |= static_cast<std::uint64_t>(chunk[i] == '\n') << i;
#endif
    return bits;
}

// The index of the lowest set bit of a word that has one; without a look
// for a word of none, which the standard's countr_zero takes a branch for
// where the processor may not count one.
inline unsigned LowestSetBit(std::uint64_t word)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctzll(word));
#else
    return static_cast<unsigned>(std::countr_zero(word));
#endif
}

} // namespace deck
