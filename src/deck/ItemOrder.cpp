// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ItemOrder.h"

#include <bit>
#include <iterator>

namespace deck {

namespace {

// SplitMix64: spreads a seed over the keys of a pass.
std::uint64_t SplitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The inverse of an odd number modulo 2^64, by Newton's steps: each doubles
// the bits that are right, from the three an odd number is its own inverse in.
std::uint64_t InverseOfOdd(std::uint64_t odd)
{
    std::uint64_t inverse = odd;
    for (int step = 0; step < 5; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

} // namespace

ShuffledPass::ShuffledPass(std::uint32_t seed, std::size_t count)
    : m_seed(seed)
    , m_count(count)
{
    // The smallest power of two that holds every item, at least two.
    const unsigned bits = count <= 2 ? 1U : static_cast<unsigned>(std::bit_width(count - 1));
    m_mask = (std::uint64_t{1} << bits) - 1;
    m_halfBits = bits / 2 + 1;
    std::uint64_t state = seed;
    for (std::uint64_t &key : m_keys)
        key = SplitMix(state);
}

std::uint64_t ShuffledPass::Scramble(std::uint64_t value) const
{
    // Each step is a bijection of the numbers below m_mask + 1: adding a key,
    // multiplying by an odd number and folding the high bits into the low.
    for (const std::uint64_t key : m_keys) {
        value = (value + key) & m_mask;
        value = (value * (key | 1)) & m_mask;
        value ^= value >> m_halfBits;
    }
    return value;
}

std::uint64_t ShuffledPass::Unscramble(std::uint64_t value) const
{
    // The steps of Scramble undone, last first. The fold changes only bits
    // below the top m_halfBits and reads only those top bits, which it keeps,
    // as m_halfBits is more than half the bits: folding again undoes it.
    for (auto key = std::rbegin(m_keys); key != std::rend(m_keys); ++key) {
        value ^= value >> m_halfBits;
        value = (value * InverseOfOdd(*key | 1)) & m_mask;
        value = (value - *key) & m_mask;
    }
    return value;
}

std::size_t ShuffledPass::ItemAt(std::size_t place) const
{
    // Walks the cycle of the bijection until it lands among the items: the
    // result is a bijection of the items themselves.
    std::uint64_t value = place;
    do {
        value = Scramble(value);
    } while (value >= m_count);
    return static_cast<std::size_t>(value);
}

std::size_t ShuffledPass::PlaceOf(std::size_t item) const
{
    // ItemAt's walk, backwards.
    std::uint64_t value = item;
    do {
        value = Unscramble(value);
    } while (value >= m_count);
    return static_cast<std::size_t>(value);
}

std::uint32_t ShuffledPass::NextSeed(std::uint32_t seed)
{
    std::uint64_t state = seed;
    return static_cast<std::uint32_t>(SplitMix(state) >> 32);
}

void ItemOrder::BeginBefore(std::size_t count, std::uint32_t seed)
{
    m_pass.emplace(seed, count);
    m_start = 0;
    m_place.reset();
}

void ItemOrder::BeginAt(std::size_t count, std::uint32_t seed, std::size_t place, std::size_t start)
{
    m_pass.emplace(seed, count);
    m_start = start;
    m_place = place;
}

void ItemOrder::BeginWith(std::size_t count, std::uint32_t seed, std::size_t item)
{
    m_pass.emplace(seed, count);
    m_start = m_pass->PlaceOf(item);
    m_place = 0;
}

ItemOrder::Step ItemOrder::Next()
{
    Step step;
    if (!m_place) {
        m_place = 0;
    } else if (*m_place + 1 < m_pass->Count()) {
        ++*m_place;
    } else {
        m_pass.emplace(ShuffledPass::NextSeed(m_pass->Seed()), m_pass->Count());
        m_start = 0;
        m_place = 0;
        step.newPass = true;
    }
    step.item = Current();
    return step;
}

std::optional<std::size_t> ItemOrder::Previous()
{
    if (!CanGoBack())
        return std::nullopt;
    --*m_place;
    return Current();
}

std::size_t ItemOrder::First()
{
    m_place = 0;
    return Current();
}

} // namespace deck
