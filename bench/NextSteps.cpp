// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Next as the user feels it: the median of single steps, each timed on its
// own, and the mean of a step over whole passes through the deck.
//
//   next_steps <deck> <steps>
//     prints: median_ns=<one step> median_of_32_ns=<one step, timed 32 at a
//             time> pass_mean_ns=<a step within a pass> items=<per pass>
//
// The single steps are the first <steps> steps from the deck's first item
// (wrapping where the deck is shorter). A round of passes starts again at the
// first item until at least <steps> items and a whole pass have been read;
// the mean is the median of five rounds.

#include "deck/DeckReader.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t PassRounds = 5;
constexpr long StepsTimedTogether = 32;

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Nanoseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::nano>(duration).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: next_steps <deck> <steps>\n";
        return 2;
    }
    const long steps = std::max(1L, std::strtol(argv[2], nullptr, 10));
    deck::DeckReader reader;
    if (!reader.Open(argv[1], false, 0).HasItem()) {
        std::cerr << "next_steps: no item in " << argv[1] << "\n";
        return 1;
    }

    std::vector<double> single(static_cast<std::size_t>(steps));
    for (double &step : single) {
        const Clock::time_point start = Clock::now();
        const deck::ReadResult &read = reader.Next();
        step = Nanoseconds(Clock::now() - start);
        if (!read.HasItem()) {
            std::cerr << "next_steps: Next found no item\n";
            return 1;
        }
    }
    // The clock of a virtual machine reads in steps of tens of nanoseconds,
    // as long as a step takes: the steps are timed 32 at a time as well,
    // still one press after another from the first item, and the median of
    // those runs, divided by 32, is a step the clock rounds by a few per
    // cent at most (timed eight at a time, one tick of the clock was more
    // than a tenth of a step, as much as the goal allows between the decks).
    // The reads and the looks for line ends that come every few hundred
    // steps still fall into few runs, above the median.
    std::vector<double> together(
        static_cast<std::size_t>(std::max(1L, steps / StepsTimedTogether)));
    reader.First();
    for (double &step : together) {
        const Clock::time_point start = Clock::now();
        for (long i = 0; i < StepsTimedTogether; ++i)
            reader.Next();
        step = Nanoseconds(Clock::now() - start) / static_cast<double>(StepsTimedTogether);
    }

    // A pass takes long enough on the large deck for another process to
    // take the processor in the middle of it: the median of several rounds.
    std::vector<double> roundMeans(PassRounds);
    long items = 0;
    for (double &mean : roundMeans) {
        long read = 0;
        const Clock::time_point start = Clock::now();
        while (read < steps || items == 0) {
            reader.First();
            long pass = 1;
            while (!reader.Next().Wrapped) {
                ++pass;
            }
            items = pass;
            read += pass;
        }
        mean = Nanoseconds(Clock::now() - start) / static_cast<double>(read);
    }
    const double passMean = Median(roundMeans);

    std::cout << "median_ns=" << Median(single) << " median_of_32_ns=" << Median(together)
              << " pass_mean_ns=" << passMean << " items=" << items << "\n";
    return 0;
}
