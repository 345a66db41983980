// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/FsrsParameters.h"

#include <optional>

namespace review {

// How a review went. The program gives Again (the learner marked the item)
// and Good (the learner moved on); Hard and Easy belong to the model and to
// the optimizer's log.
enum class Rating
{
    Again = 1,
    Hard = 2,
    Good = 3,
    Easy = 4,
};

// Where an item stands, as the review log records it.
enum class ItemState
{
    New = 0,
    Learning = 1,
    Review = 2,
    Relearning = 3,
};

// What the learner's memory of an item is like: Stability, the days until the
// chance of recalling it falls to 90 %; Difficulty, from 1 (easy) to 10.
struct MemoryState
{
    double Stability = 0;
    double Difficulty = 0;

    bool operator==(const MemoryState &) const = default;
};

// The scheduler of the memory model FSRS-6, reviews counted in whole days:
// a review on the day of the one before changes the stability by the model's
// rule for the same day (weights w17 .. w19), and an item comes back no
// sooner than the next day. (The model's steps of minutes for new and failed
// items are not used: the program brings items back when a deck is opened,
// that is once a study day.)
//
// Every figure is rounded to 8 decimals where it is worked out, so that a
// history of reviews gives the same state on every machine and in the
// optimizer's tools, which round alike.
class Scheduler
{
public:
    // The longest interval: a hundred years.
    static constexpr int MaximumInterval = 36500;

    // Parameters within their ranges (ParseParameters checks a list);
    // retention in (0, 1].
    explicit Scheduler(const Parameters &parameters = DefaultParameters(),
                       double retention = DefaultRetention);

    struct Outcome
    {
        MemoryState Memory;
        int IntervalDays = 1; // when the item comes back, in days from this review
        ItemState State = ItemState::Review;
    };

    // The review of an item with the given memory (none for an item never
    // reviewed), elapsedDays whole days after its last review (ignored for a
    // new item). A memory no review can leave (a stability below 0.001 days,
    // a difficulty outside 1 .. 10) counts as none.
    Outcome Review(const std::optional<MemoryState> &memory, int elapsedDays, Rating rating) const;

    // The chance of recalling an item of this stability elapsedDays after its
    // last review.
    double Retrievability(int elapsedDays, double stability) const;

    const Parameters &Weights() const { return m_w; }
    double Retention() const { return m_retention; }

private:
    MemoryState NextMemory(const std::optional<MemoryState> &memory, bool sameDay,
                           double retrievability, Rating rating) const;
    double InitialDifficulty(Rating rating) const;
    double NextDifficulty(double difficulty, Rating rating) const;
    double RecallStability(const MemoryState &memory, double retrievability, Rating rating) const;
    double LapseStability(const MemoryState &memory, double retrievability) const;
    // S * e^(w17 * (G - 3 + w18)) * S^-w19, for a review on the day of the
    // one before.
    double SameDayStability(const MemoryState &memory, Rating rating) const;
    int Interval(double stability) const;

    Parameters m_w;
    double m_retention;
    double m_decay;            // -w20
    double m_factor;           // 0.9^(1 / decay) - 1: the curve passes 90 % at t = S
    double m_intervalModifier; // days per day of stability at the wanted retention
};

} // namespace review
