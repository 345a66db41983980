// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/FsrsScheduler.h"

#include <algorithm>
#include <cmath>

namespace review {

namespace {

constexpr double MinimumStability = 0.001;
constexpr double MaximumStability = 36500;
// A first stability below this would bring an item back within hours.
constexpr double MinimumFirstStability = 0.1;

// Half up, as the optimizer's tools round (also for negative values).
double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double Round8(double value)
{
    constexpr double Scale = 1e8;
    return RoundHalfUp(value * Scale) / Scale;
}

bool IsPossible(const MemoryState &memory)
{
    return std::isfinite(memory.Stability) && std::isfinite(memory.Difficulty) &&
           memory.Stability >= MinimumStability && memory.Difficulty >= 1 &&
           memory.Difficulty <= 10;
}

int Grade(Rating rating)
{
    return static_cast<int>(rating);
}

} // namespace

Scheduler::Scheduler(const Parameters &parameters, double retention)
    : m_w(parameters)
    , m_retention(retention)
    , m_decay(-parameters[20])
    , m_factor(Round8(std::exp(std::log(0.9) / m_decay) - 1))
    , m_intervalModifier(Round8((std::pow(retention, 1 / m_decay) - 1) / m_factor))
{}

double Scheduler::Retrievability(int elapsedDays, double stability) const
{
    return Round8(std::pow(1 + m_factor * elapsedDays / stability, m_decay));
}

double Scheduler::InitialDifficulty(Rating rating) const
{
    return Round8(m_w[4] - std::exp((Grade(rating) - 1) * m_w[5]) + 1);
}

double Scheduler::NextDifficulty(double difficulty, Rating rating) const
{
    const double delta = -m_w[6] * (Grade(rating) - 3);
    // The further from 10, the more a failure adds.
    const double damped = difficulty + Round8(delta * (10 - difficulty) / 9);
    // And a little of the way back to the difficulty of an easy first review.
    const double reverted =
        Round8(m_w[7] * InitialDifficulty(Rating::Easy) + (1 - m_w[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

double Scheduler::RecallStability(const MemoryState &memory, double retrievability,
                                  Rating rating) const
{
    const double s = memory.Stability;
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1;
    const double growth = std::exp(m_w[8]) * (11 - memory.Difficulty) * std::pow(s, -m_w[9]) *
                          (std::exp((1 - retrievability) * m_w[10]) - 1) * hardPenalty * easyBonus;
    return Round8(std::clamp(s * (1 + growth), MinimumStability, MaximumStability));
}

double Scheduler::LapseStability(const MemoryState &memory, double retrievability) const
{
    const double s = memory.Stability;
    const double after = Round8(std::clamp(m_w[11] * std::pow(memory.Difficulty, -m_w[12]) *
                                               (std::pow(s + 1, m_w[13]) - 1) *
                                               std::exp((1 - retrievability) * m_w[14]),
                                           MinimumStability, MaximumStability));
    // A failure never makes the memory stronger than it was.
    return std::min(std::max(Round8(s), MinimumStability), after);
}

double Scheduler::SameDayStability(const MemoryState &memory, Rating rating) const
{
    const double s = memory.Stability;
    const double factor = std::pow(s, -m_w[19]) * std::exp(m_w[17] * (Grade(rating) - 3 + m_w[18]));
    // A success on the day never lowers the stability.
    const double kept = rating == Rating::Again ? factor : std::max(factor, 1.0);
    return Round8(std::clamp(s * kept, MinimumStability, MaximumStability));
}

MemoryState Scheduler::NextMemory(const std::optional<MemoryState> &memory, bool sameDay,
                                  double retrievability, Rating rating) const
{
    if (!memory) {
        return {std::max(m_w[static_cast<std::size_t>(Grade(rating) - 1)], MinimumFirstStability),
                std::clamp(InitialDifficulty(rating), 1.0, 10.0)};
    }
    double stability = 0;
    if (sameDay)
        stability = SameDayStability(*memory, rating);
    else if (rating == Rating::Again)
        stability = LapseStability(*memory, retrievability);
    else
        stability = RecallStability(*memory, retrievability, rating);
    return {stability, NextDifficulty(memory->Difficulty, rating)};
}

int Scheduler::Interval(double stability) const
{
    const double days = RoundHalfUp(stability * m_intervalModifier);
    return static_cast<int>(std::min<double>(std::max(1.0, days), MaximumInterval));
}

Scheduler::Outcome Scheduler::Review(const std::optional<MemoryState> &memory, int elapsedDays,
                                     Rating rating) const
{
    // A state that no review can have left (a damaged store) starts afresh.
    const std::optional<MemoryState> known = memory && IsPossible(*memory) ? memory : std::nullopt;
    // A review on the day of the one before (or before it, by a clock put
    // back) follows the model's rule for the same day.
    const bool sameDay = known && elapsedDays <= 0;
    const double retrievability =
        known ? Retrievability(std::max(elapsedDays, 0), known->Stability) : 1;
    // The intervals of the four ratings keep their order, each at least a
    // day longer than the one before it (Again none longer than Hard).
    const auto intervalOf = [&](Rating r) {
        return Interval(NextMemory(known, sameDay, retrievability, r).Stability);
    };
    const int hardAlone = intervalOf(Rating::Hard);
    const int again = std::min(intervalOf(Rating::Again), hardAlone);
    const int hard = std::max(hardAlone, again + 1);
    int interval = again;
    if (rating == Rating::Hard)
        interval = hard;
    else if (rating == Rating::Good || rating == Rating::Easy) {
        const int good = std::max(intervalOf(Rating::Good), hard + 1);
        interval = rating == Rating::Good ? good : std::max(intervalOf(Rating::Easy), good + 1);
    }
    return {NextMemory(known, sameDay, retrievability, rating), interval, ItemState::Review};
}

} // namespace review
