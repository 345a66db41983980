#pragma once

#include <cstdint>

namespace deck {

// The fixed sequence that scrambling draws from: a 32-bit linear congruential
// generator, state := state * 214013 + 2531011 (mod 2^32), yielding bits 16 to
// 30 of the new state (0 to 32767). The exact recurrence is part of the
// scrambled file format.
class ScrambleGenerator
{
public:
    explicit constexpr ScrambleGenerator(std::uint32_t seed)
        : state_(seed)
    {}

    constexpr std::uint32_t Next()
    {
        state_ = state_ * Multiplier + Increment;
        return (state_ >> 16) & 0x7FFF;
    }

    static constexpr std::uint32_t Multiplier = 214013;
    static constexpr std::uint32_t Increment = 2531011;

private:
    std::uint32_t state_;
};

} // namespace deck
