// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace deck {

// The fixed sequence that scrambling draws from: a 32-bit linear congruential
// generator, state := state * 214013 + 2531011 (mod 2^32), yielding bits 16 to
// 30 of the new state (0 to 32767). The exact recurrence is part of the
// scrambled file format.
class ScrambleGenerator
{
public:
    static constexpr std::uint32_t Multiplier = 214013;
    static constexpr std::uint32_t Increment = 2531011;

    explicit constexpr ScrambleGenerator(std::uint32_t seed)
        : m_state(seed)
    {}

    constexpr std::uint32_t Next()
    {
        m_state = m_state * Multiplier + Increment;
        return Draw(m_state);
    }

    // The next count draws, exactly as count calls of Next() give them, many
    // at a time: the state n steps ahead is an affine function of the state.
    void Fill(std::uint16_t *draws, std::size_t count);

private:
    static constexpr std::uint32_t Draw(std::uint32_t state) { return (state >> 16) & 0x7FFF; }

    std::uint32_t m_state;
};

} // namespace deck
