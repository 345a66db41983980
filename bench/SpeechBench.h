// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// What the speech benchmarks share: the median and the 95th percentile of
// their samples, and their one line of output.
inline double Percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto at =
        static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(at, samples.size() - 1)];
}

// figure=<what> value=<v> anchor=<a> ratio=<v/a> goal=<goal> met|MISSED
inline void PrintFigure(const char *what, double value, const char *unit, double anchor,
                        double ratio, const char *goal, bool met)
{
    std::printf("%s: %.2f %s, anchor %.2f %s, ratio %.3f, goal %s, %s\n", what, value, unit, anchor,
                unit, ratio, goal, met ? "met" : "MISSED");
}
