// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/AnswerGuard.h"

#include <algorithm>

namespace reading {

namespace {

// The first byte of the line that holds the byte at `at`.
std::size_t LineStartOf(std::string_view shown, std::size_t at)
{
    if (at == 0)
        return 0;
    const std::size_t lineFeed = shown.rfind('\n', at - 1);
    return lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
}

} // namespace

std::vector<KanjiReading> WithoutHiddenAnswers(std::string_view shown,
                                               std::vector<KanjiReading> readings,
                                               const std::vector<std::size_t> &coveredAt)
{
    std::vector<std::size_t> coveredLines;
    for (const std::size_t at : coveredAt)
        coveredLines.push_back(LineStartOf(shown, at));
    std::erase_if(readings, [&](const KanjiReading &found) {
        return std::ranges::find(coveredLines, LineStartOf(shown, found.Begin)) !=
               coveredLines.end();
    });
    return readings;
}

} // namespace reading
