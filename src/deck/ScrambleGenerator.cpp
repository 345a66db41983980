// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ScrambleGenerator.h"

#include "deck/Vectorised.h"

#include <array>

namespace deck {

namespace {

// Draws worked out side by side: lane j holds the state of draw i + j, and
// every lane jumps Lanes steps at a time. The lanes do not depend on one
// another, so the compiler turns each jump into a few vector multiplications
// instead of one long chain of scalar ones.
constexpr std::size_t Lanes = 32;

// Several steps of the recurrence at once: state * multiplier + increment.
// The state n steps ahead is such an affine function of the state now.
struct Jump
{
    std::uint32_t multiplier;
    std::uint32_t increment;

    constexpr std::uint32_t From(std::uint32_t state) const
    {
        return state * multiplier + increment;
    }
};

// Entry k takes k + 1 steps.
constexpr std::array<Jump, Lanes> Jumps()
{
    std::array<Jump, Lanes> jumps{};
    Jump jump{ScrambleGenerator::Multiplier, ScrambleGenerator::Increment};
    for (Jump &entry : jumps) {
        entry = jump;
        jump = {jump.multiplier * ScrambleGenerator::Multiplier,
                jump.increment * ScrambleGenerator::Multiplier + ScrambleGenerator::Increment};
    }
    return jumps;
}

constexpr std::array<Jump, Lanes> JumpTable = Jumps();

} // namespace

DECK_VECTORISED void ScrambleGenerator::Fill(std::uint16_t *draws, std::size_t count)
{
    constexpr Jump AllLanes = JumpTable[Lanes - 1];
    std::array<std::uint32_t, Lanes> lanes{};
    for (std::size_t j = 0; j < Lanes; ++j) {
        lanes[j] = JumpTable[j].From(m_state);
    }
    std::size_t i = 0;
    for (; i + Lanes <= count; i += Lanes) {
        for (std::size_t j = 0; j < Lanes; ++j) {
            draws[i + j] = static_cast<std::uint16_t>(Draw(lanes[j]));
        }
        m_state = lanes[Lanes - 1];
        for (std::uint32_t &lane : lanes) {
            lane = AllLanes.From(lane);
        }
    }
    // Fewer than Lanes draws are left; the lanes already hold their states.
    for (std::size_t j = 0; i < count; ++i, ++j) {
        draws[i] = static_cast<std::uint16_t>(Draw(lanes[j]));
        m_state = lanes[j];
    }
}

} // namespace deck
