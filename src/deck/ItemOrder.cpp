#include "deck/ItemOrder.h"

#include <bit>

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

std::uint32_t ShuffledPass::NextSeed(std::uint32_t seed)
{
    std::uint64_t state = seed;
    return static_cast<std::uint32_t>(SplitMix(state) >> 32);
}

void ItemOrder::BeginBefore(std::size_t count, std::uint32_t seed)
{
    pass_.emplace(seed, count);
    place_.reset();
}

void ItemOrder::BeginAt(std::size_t count, std::uint32_t seed, std::size_t place)
{
    pass_.emplace(seed, count);
    place_ = place;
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
