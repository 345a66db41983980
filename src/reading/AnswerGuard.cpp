// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/AnswerGuard.h"

#include "reading/Kana.h"

#include <set>

namespace reading {

namespace {

// The runs of kana of a hidden piece worth looking for: two kana or more.
std::vector<std::u32string> KanaRunsOf(std::string_view hidden)
{
    constexpr std::size_t ShortestRun = 2;
    std::vector<std::u32string> runs;
    std::u32string run;
    for (const char32_t c : DecodeText(hidden).Characters) {
        if (IsKana(c)) {
            run.push_back(ToHiragana(c));
            continue;
        }
        if (run.size() >= ShortestRun)
            runs.push_back(run);
        run.clear();
    }
    if (run.size() >= ShortestRun)
        runs.push_back(run);
    return runs;
}

} // namespace

std::vector<KanjiReading> WithoutHiddenAnswers(std::string_view shown,
                                               std::vector<KanjiReading> readings,
                                               const std::vector<std::string> &hidden)
{
    std::vector<std::u32string> answers;
    for (const std::string &piece : hidden)
        for (std::u32string &run : KanaRunsOf(piece))
            answers.push_back(std::move(run));
    if (answers.empty() || readings.empty())
        return readings;

    // The shown text as it sounds: each run of kanji replaced by its
    // reading, and for each sound the reading it came from (none: -1).
    const DecodedText text = DecodeText(shown);
    std::u32string sounds;
    std::vector<long> from;
    std::size_t next = 0; // the next reading
    for (std::size_t i = 0; i < text.Characters.size();) {
        if (next < readings.size() && readings[next].Begin == text.Offsets[i]) {
            for (const char32_t c : DecodeText(readings[next].Kana).Characters) {
                sounds.push_back(c);
                from.push_back(static_cast<long>(next));
            }
            while (i < text.Characters.size() && text.Offsets[i] < readings[next].End)
                ++i;
            ++next;
            continue;
        }
        sounds.push_back(ToHiragana(text.Characters[i]));
        from.push_back(-1);
        ++i;
    }

    std::set<long> givingAway;
    for (const std::u32string &answer : answers) {
        for (std::size_t at = sounds.find(answer); at != std::u32string::npos;
             at = sounds.find(answer, at + 1))
            for (std::size_t i = at; i < at + answer.size(); ++i)
                if (from[i] >= 0)
                    givingAway.insert(from[i]);
    }
    std::vector<KanjiReading> kept;
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (givingAway.count(static_cast<long>(i)) == 0)
            kept.push_back(std::move(readings[i]));
    return kept;
}

} // namespace reading
