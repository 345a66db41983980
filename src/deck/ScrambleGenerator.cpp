#include "deck/ScrambleGenerator.h"

#include <array>

namespace deck {

namespace {

constexpr std::size_t Lanes = 8;

// Several steps of the recurrence at once: state * multiplier + increment.
struct Jump
{
    std::uint32_t multiplier;
    std::uint32_t increment;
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

void ScrambleGenerator::Fill(std::uint16_t *draws, std::size_t count)
{
    // Lane j holds the state of draw i + j; all of them jump eight steps at a time.
    constexpr Jump eight = JumpTable[Lanes - 1];
    std::array<std::uint32_t, Lanes> lanes{};
    for (std::size_t j = 0; j < Lanes; ++j) {
        lanes[j] = state_ * JumpTable[j].multiplier + JumpTable[j].increment;
    }
    std::size_t i = 0;
    for (; i + Lanes <= count; i += Lanes) {
        state_ = lanes[Lanes - 1];
        for (std::size_t j = 0; j < Lanes; ++j) {
            draws[i + j] = static_cast<std::uint16_t>(Draw(lanes[j]));
            lanes[j] = lanes[j] * eight.multiplier + eight.increment;
        }
    }
    for (; i < count; ++i) {
        draws[i] = static_cast<std::uint16_t>(Next());
    }
}

} // namespace deck
