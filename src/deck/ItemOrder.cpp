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
    : seed_(seed)
    , count_(count)
{
    // The smallest power of two that holds every item, at least two.
    const unsigned bits = count <= 2 ? 1U : static_cast<unsigned>(std::bit_width(count - 1));
    mask_ = (std::uint64_t{1} << bits) - 1;
    halfBits_ = bits / 2 + 1;
    std::uint64_t state = seed;
    for (std::uint64_t &key : keys_)
        key = SplitMix(state);
}

std::uint64_t ShuffledPass::Scramble(std::uint64_t value) const
{
    // Each step is a bijection of the numbers below mask_ + 1: adding a key,
    // multiplying by an odd number and folding the high bits into the low.
    for (const std::uint64_t key : keys_) {
        value = (value + key) & mask_;
        value = (value * (key | 1)) & mask_;
        value ^= value >> halfBits_;
    }
    return value;
}

std::uint64_t ShuffledPass::Unscramble(std::uint64_t value) const
{
    // The steps of Scramble undone, last first. The fold changes only bits
    // below the top halfBits_ and reads only those top bits, which it keeps,
    // as halfBits_ is more than half the bits: folding again undoes it.
    for (auto key = std::rbegin(keys_); key != std::rend(keys_); ++key) {
        value ^= value >> halfBits_;
        value = (value * InverseOfOdd(*key | 1)) & mask_;
        value = (value - *key) & mask_;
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
    } while (value >= count_);
    return static_cast<std::size_t>(value);
}

std::size_t ShuffledPass::PlaceOf(std::size_t item) const
{
    // ItemAt's walk, backwards.
    std::uint64_t value = item;
    do {
        value = Unscramble(value);
    } while (value >= count_);
    return static_cast<std::size_t>(value);
}

std::uint32_t ShuffledPass::NextSeed(std::uint32_t seed)
{
    std::uint64_t state = seed;
    return static_cast<std::uint32_t>(SplitMix(state) >> 32);
}

void ItemOrder::BeginBefore(std::size_t count, std::uint32_t seed)
{
    pass_.emplace(seed, count);
    start_ = 0;
    place_.reset();
}

void ItemOrder::BeginAt(std::size_t count, std::uint32_t seed, std::size_t place, std::size_t start)
{
    pass_.emplace(seed, count);
    start_ = start;
    place_ = place;
}

void ItemOrder::BeginWith(std::size_t count, std::uint32_t seed, std::size_t item)
{
    pass_.emplace(seed, count);
    start_ = pass_->PlaceOf(item);
    place_ = 0;
}

ItemOrder::Step ItemOrder::Next()
{
    Step step;
    if (!place_) {
        place_ = 0;
    } else if (*place_ + 1 < pass_->Count()) {
        ++*place_;
    } else {
        pass_.emplace(ShuffledPass::NextSeed(pass_->Seed()), pass_->Count());
        start_ = 0;
        place_ = 0;
        step.newPass = true;
    }
    step.item = Current();
    return step;
}

std::optional<std::size_t> ItemOrder::Previous()
{
    if (!CanGoBack())
        return std::nullopt;
    --*place_;
    return Current();
}

std::size_t ItemOrder::First()
{
    place_ = 0;
    return Current();
}

} // namespace deck
