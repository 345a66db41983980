// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/FsrsScheduler.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using review::ItemState;
using review::MemoryState;
using review::Parameters;
using review::Rating;
using review::Scheduler;

namespace {

constexpr Rating Again = Rating::Again;
constexpr Rating Hard = Rating::Hard;
constexpr Rating Good = Rating::Good;
constexpr Rating Easy = Rating::Easy;

const Parameters &Defaults = review::DefaultParameters();
// A list of the kind the optimizer prints for a learner of its own.
const Parameters Own = {0.4, 0.9, 2.3, 10.9, 6.1,  0.6, 2.5, 0.004, 1.6, 0.15, 1.0,
                        1.9, 0.1, 0.3, 2.3,  0.25, 2.9, 0.5, 0.6,   0.1, 0.2};

struct Step
{
    int elapsedDays; // since the review before (0 for the first)
    Rating rating;
    double stability; // after the review
    double difficulty;
    int interval; // days until the next review
};

struct History
{
    const char *name;
    double retention;
    const Parameters &parameters;
    std::vector<Step> steps;
};

// The figures of the reference implementation of the model, the npm package
// ts-fsrs 5.4.2 (npm install ts-fsrs@5, in a folder outside this project),
// run by a small node script:
//
//   f = fsrs({request_retention, w (the defaults when not given),
//             enable_fuzz: false, enable_short_term: false})
//   f.next_state = (memory, t, g, r) => t === 0 && memory is a card's
//       ? {difficulty: f.next_difficulty(memory.difficulty, g),
//          stability: f.next_short_term_stability(memory.stability, g)}
//       : the package's own next_state(memory, t, g, r)
//   card = createEmptyCard(now) with now = 2024-01-01 12:00 UTC
//   for each step: now += elapsedDays days (the interval just scheduled,
//                  where a history reviews "when due"), or an hour for 0;
//                  card = f.next(card, now, Rating.Good or Rating.Again).card;
//                  print card.stability and card.difficulty (8 decimals)
//                  and card.scheduled_days.
//
// Fuzz is off: the program spreads no intervals at random, so that the same
// reviews always give the same days. The long-term scheduler (short-term
// off) orders the intervals of the ratings and brings a failed item back the
// next day rather than in minutes, as the program brings items back when a
// deck is opened; its algorithm is given the package's own same-day
// stability (w17 .. w19) for a review 0 days after the one before. (The
// package's short-term scheduler with no steps would not do: it orders the
// intervals otherwise, caps the stability after a failure and raises w19 to
// at least 0.01.)
const std::vector<History> Histories = {
    {"good at every due day",
     0.90,
     Defaults,
     {
         {0, Good, 2.30650000, 2.11810397, 3},
         {3, Good, 13.82690327, 2.11121424, 14},
         {14, Good, 56.95670978, 2.10433140, 57},
         {57, Good, 196.23528243, 2.09745544, 196},
         {196, Good, 586.48348981, 2.09058635, 586},
         {586, Good, 1559.35670660, 2.08372413, 1559},
         {1559, Good, 3759.80917505, 2.07686878, 3760},
     }},
    {"again first, then good",
     0.90,
     Defaults,
     {
         {0, Again, 0.21200000, 6.41330000, 1},
         {1, Good, 1.88678762, 6.40211507, 3},
         {3, Good, 7.63823104, 6.39094132, 8},
         {8, Good, 21.60782969, 6.37977875, 22},
         {22, Good, 54.25893598, 6.36862734, 54},
     }},
    {"a lapse in the middle",
     0.90,
     Defaults,
     {
         {0, Good, 2.30650000, 2.11810397, 3},
         {3, Good, 13.82690327, 2.11121424, 14},
         {14, Good, 56.95670978, 2.10433140, 57},
         {57, Again, 3.18812541, 7.38997579, 3},
         {3, Good, 8.08077681, 7.37781418, 8},
         {8, Good, 19.13476199, 7.36566474, 19},
         {19, Again, 1.85851035, 9.11934028, 2},
         {2, Again, 0.48982161, 9.69576151, 1},
         {1, Good, 1.10797248, 9.68129412, 3},
     }},
    {"late, early and same-day reviews",
     0.90,
     Defaults,
     {
         {0, Good, 2.30650000, 2.11810397, 3},
         {10, Good, 25.10871981, 2.11121424, 25},
         {2, Good, 32.92813023, 2.10433140, 33},
         {0, Good, 32.92813023, 2.09745544, 34},
         {0, Again, 9.28942427, 7.38771571, 9},
         {1, Good, 11.14001821, 7.37555636, 11},
         {60, Good, 49.27061336, 7.36340917, 49},
         {365, Again, 3.73643015, 9.11859890, 4},
         {3, Good, 6.32538516, 9.10470867, 6},
     }},
    {"good, good three days later, again that evening",
     0.90,
     Defaults,
     {
         {0, Good, 2.30650000, 2.11810397, 3},
         {3, Good, 13.82690327, 2.11121424, 14},
         {0, Again, 4.12993166, 7.39223814, 4},
         {4, Good, 10.32440554, 7.38007427, 10},
     }},
    {"again and good on the first day",
     0.90,
     Defaults,
     {
         {0, Again, 0.21200000, 6.41330000, 1},
         {0, Good, 0.24668919, 6.40211507, 3},
         {0, Again, 0.09603384, 8.80262806, 1},
         {0, Again, 0.03977942, 9.59166035, 1},
         {1, Good, 0.26916835, 9.57729706, 3},
     }},
    {"again every day",
     0.90,
     Defaults,
     {
         {0, Again, 0.21200000, 6.41330000, 1},
         {1, Again, 0.10088579, 8.80630447, 1},
         {1, Again, 0.05503453, 9.59286876, 1},
         {1, Again, 0.03336919, 9.85140709, 1},
         {1, Good, 0.20248908, 9.83678405, 3},
         {1, Good, 0.61985364, 9.82217564, 3},
     }},
    {"retention 0.80",
     0.80,
     Defaults,
     {
         {0, Good, 2.30650000, 2.11810397, 8},
         {8, Good, 22.76818035, 2.11121424, 75},
         {75, Again, 2.55896931, 7.39223814, 8},
         {8, Good, 11.15306160, 7.38007427, 37},
         {37, Good, 41.47497975, 7.36792257, 138},
     }},
    {"retention 0.97",
     0.97,
     Defaults,
     {
         {0, Good, 2.30650000, 2.11810397, 3},
         {3, Good, 13.82690327, 2.11121424, 3},
         {3, Again, 1.53429174, 7.39223814, 1},
         {1, Good, 3.54959159, 7.38007427, 3},
         {3, Good, 8.50863189, 7.36792257, 3},
     }},
    {"own parameters, retention 0.85",
     0.85,
     Own,
     {
         {0, Good, 2.30000000, 3.77988308, 4},
         {4, Good, 13.74128913, 3.76896496, 25},
         {25, Again, 2.92111698, 7.20592990, 5},
         {5, Good, 10.20791656, 7.18130759, 18},
         {40, Good, 45.61058101, 7.15678377, 82},
         {0, Again, 15.45798590, 8.70560436, 28},
         {2, Good, 17.45998745, 8.67498335, 32},
     }},
    {"own parameters, every rating on the first day",
     0.90,
     Own,
     {
         {0, Again, 0.40000000, 6.10000000, 1},
         {0, Good, 0.59175555, 6.07980141, 3},
         {0, Good, 0.84181459, 6.05968361, 3},
         {0, Again, 0.42529342, 8.21995469, 1},
         {1, Good, 1.70554002, 8.19127628, 3},
         {0, Hard, 1.70554002, 8.66312615, 2},
         {0, Easy, 3.59841550, 8.26280662, 4},
     }},
    {"own parameters, retention 0.95",
     0.95,
     Own,
     {
         {0, Again, 0.40000000, 6.10000000, 1},
         {1, Again, 0.25608804, 8.23780141, 1},
         {1, Good, 1.37060238, 8.20905161, 3},
         {3, Good, 4.69021579, 8.18041681, 3},
         {3, Good, 8.50121899, 8.15189655, 4},
     }},
};

void PrintTo(const History &history, std::ostream *out)
{
    *out << history.name;
}

class ReferenceHistory : public testing::TestWithParam<History>
{};

TEST_P(ReferenceHistory, GivesTheReferenceFigures)
{
    const History &history = GetParam();
    const Scheduler scheduler(history.parameters, history.retention);
    std::optional<MemoryState> memory;
    int number = 0;
    for (const Step &step : history.steps) {
        SCOPED_TRACE("review " + std::to_string(++number));
        const Scheduler::Outcome outcome = scheduler.Review(memory, step.elapsedDays, step.rating);
        EXPECT_NEAR(outcome.Memory.Stability, step.stability, 1e-4);
        EXPECT_NEAR(outcome.Memory.Difficulty, step.difficulty, 1e-4);
        EXPECT_EQ(outcome.IntervalDays, step.interval);
        EXPECT_EQ(outcome.State, ItemState::Review);
        memory = outcome.Memory;
    }
}

std::string NameOf(const testing::TestParamInfo<History> &info)
{
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fsrs, ReferenceHistory, testing::ValuesIn(Histories), NameOf);

TEST(Scheduler, RetrievabilityIsNinetyPercentAfterStabilityDays)
{
    const Scheduler scheduler;
    EXPECT_NEAR(scheduler.Retrievability(10, 10.0), 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(scheduler.Retrievability(0, 10.0), 1.0);
    EXPECT_LT(scheduler.Retrievability(30, 10.0), scheduler.Retrievability(20, 10.0));
}

TEST(Scheduler, HigherRetentionBringsItemsBackSooner)
{
    const MemoryState memory{20.0, 5.0};
    int previous = Scheduler::MaximumInterval;
    for (const double retention : {0.80, 0.85, 0.90, 0.95, 0.97}) {
        const int interval = Scheduler(Defaults, retention).Review(memory, 20, Good).IntervalDays;
        EXPECT_LT(interval, previous) << retention;
        previous = interval;
    }
}

TEST(Scheduler, AnImpossibleStoredMemoryStartsAfresh)
{
    const Scheduler scheduler;
    const Scheduler::Outcome fresh = scheduler.Review(std::nullopt, 0, Good);
    for (const MemoryState damaged : {MemoryState{0.0, 5.0}, MemoryState{5.0, 0.0},
                                      MemoryState{5.0, 11.0}, MemoryState{-1.0, 5.0}}) {
        const Scheduler::Outcome outcome = scheduler.Review(damaged, 3, Good);
        EXPECT_EQ(outcome.Memory, fresh.Memory);
        EXPECT_EQ(outcome.IntervalDays, fresh.IntervalDays);
    }
}

TEST(Scheduler, EachSameDayWeightChangesASecondReviewOnTheDay)
{
    const MemoryState memory{13.8, 2.1};
    const Scheduler::Outcome usual = Scheduler().Review(memory, 0, Again);
    for (const std::size_t weight : {17, 18, 19}) {
        Parameters changed = Defaults;
        changed[weight] += 0.2;
        const Scheduler::Outcome outcome = Scheduler(changed).Review(memory, 0, Again);
        EXPECT_NE(outcome.Memory.Stability, usual.Memory.Stability) << "w" << weight;
        // The weights of the day are no business of a review days later.
        EXPECT_EQ(Scheduler(changed).Review(memory, 3, Again).Memory,
                  Scheduler().Review(memory, 3, Again).Memory)
            << "w" << weight;
    }
}

TEST(Scheduler, AFailureNeverStrengthensTheMemory)
{
    const Scheduler scheduler;
    // Failed on the day of the last review: the lapse formula alone would
    // give more than the little stability there is.
    const MemoryState weak{0.2, 3.0};
    EXPECT_LE(scheduler.Review(weak, 0, Again).Memory.Stability, weak.Stability);
}

} // namespace
