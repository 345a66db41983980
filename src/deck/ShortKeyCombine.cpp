// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ShortKeyCombine.h"

#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Switches the vector code in both public functions together: without it For yields no key and the
// combine reports 0 bytes done.
#define DECK_SHORT_KEY_AVX2 1
#include <immintrin.h>
#endif

namespace deck {

namespace {

#ifdef DECK_SHORT_KEY_AVX2

bool VectorCodeRuns()
{
    // Asked once and kept, since a processor's features do not change while the program runs.
    static const bool runs = __builtin_cpu_supports("avx2");
    return runs;
}

// Only this function is compiled for AVX2, so it may run only with a key from For, which checks
// the processor first.
__attribute__((target("avx2"))) std::size_t CombineAvx2(char *bytes, const std::uint16_t *draws,
                                                        std::size_t count, const ShortKey &key)
{
    // The cast keeps the 16 bits, and the unsigned high multiply below reads 43691 (L = 3) as
    // such.
    const __m256i multiplier = _mm256_set1_epi16(static_cast<short>(key.multiplier));
    const __m128i shift = _mm_cvtsi32_si128(key.shift);
    const __m256i length = _mm256_set1_epi16(static_cast<short>(key.length));
    // vpshufb looks up within each 128-bit half: both halves hold the table.
    const __m256i low =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(key.table)));
    const __m256i high = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(key.table + 16)));
    const __m256i fifteen = _mm256_set1_epi8(15);
    const bool twoHalves = key.length > 16;
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(draws + i));
        const __m256i second =
            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(draws + i + 16));
        const __m256i firstQuotient =
            _mm256_srl_epi16(_mm256_mulhi_epu16(first, multiplier), shift);
        const __m256i secondQuotient =
            _mm256_srl_epi16(_mm256_mulhi_epu16(second, multiplier), shift);
        // r - q * L: for r = 32767 and L = 3, q is 10922 and the index 1.
        const __m256i firstIndex =
            _mm256_sub_epi16(first, _mm256_mullo_epi16(firstQuotient, length));
        const __m256i secondIndex =
            _mm256_sub_epi16(second, _mm256_mullo_epi16(secondQuotient, length));
        // Packing works within the halves too: put the four quarters in order.
        const __m256i index =
            _mm256_permute4x64_epi64(_mm256_packus_epi16(firstIndex, secondIndex), 0xD8);
        // The look-up uses an index's low four bits, so 17 picks entry 1 here and in high; the
        // blend then takes high's for indices above 15.
        __m256i keys = _mm256_shuffle_epi8(low, index);
        if (twoHalves) {
            const __m256i fromHigh = _mm256_shuffle_epi8(high, index);
            keys = _mm256_blendv_epi8(keys, fromHigh, _mm256_cmpgt_epi8(index, fifteen));
        }
        auto *at = reinterpret_cast<__m256i *>(bytes + i);
        _mm256_storeu_si256(at, _mm256_xor_si256(_mm256_loadu_si256(at), keys));
    }
    // The caller must finish the up to 31 bytes left; Scrambler::Apply goes on from this count.
    return i;
}

#endif

} // namespace

std::optional<ShortKey> ShortKey::For(std::string_view key)
{
#ifdef DECK_SHORT_KEY_AVX2
    if (key.empty() || key.size() > MaxLength || !VectorCodeRuns())
        return std::nullopt;
    ShortKey shortKey;
    // Repeating also keeps the shift valid: a 1-byte key taken as length 1 would give 15 below,
    // and 15 - 16 wraps around.
    const std::size_t length = 16 % key.size() == 0 ? 16 : key.size();
    for (std::size_t i = 0; i < length; ++i)
        shortKey.table[i] = key[i % key.size()];
    const unsigned shift = 15 + static_cast<unsigned>(std::bit_width(length - 1));
    shortKey.length = static_cast<std::uint16_t>(length);
    // Rounded up: for L = 3 the shift is 17 and the multiplier 131072 / 3, so 43691.
    shortKey.multiplier =
        static_cast<std::uint16_t>(((std::uint64_t{1} << shift) + length - 1) / length);
    // The high multiply has already shifted by 16.
    shortKey.shift = static_cast<std::uint16_t>(shift - 16);
    return shortKey;
#else
    static_cast<void>(key);
    return std::nullopt;
#endif
}

std::size_t CombineWithShortKey(char *bytes, const std::uint16_t *draws, std::size_t count,
                                const ShortKey &key)
{
#ifdef DECK_SHORT_KEY_AVX2
    return CombineAvx2(bytes, draws, count, key);
#else
    static_cast<void>(bytes);
    static_cast<void>(draws);
    static_cast<void>(count);
    static_cast<void>(key);
    // Nothing done, so the caller's portable loops take every byte.
    return 0;
#endif
}

} // namespace deck
