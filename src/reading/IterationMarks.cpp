// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/IterationMarks.h"

#include "reading/Kana.h"

#include <algorithm>
#include <optional>
#include <string>

namespace reading {

namespace {

constexpr std::string_view Mark = "々";

bool IsKanaReading(const std::u32string &reading)
{
    return !reading.empty() && std::all_of(reading.begin(), reading.end(), IsKana);
}

// Word i is a mark alone right after a word of one kanji that it repeats,
// written in as many bytes as the mark (so that the kanji can stand in for
// it without moving the words after it).
bool IsLoneMark(std::string_view text, const std::vector<Morpheme> &words, std::size_t i)
{
    if (i == 0)
        return false;
    const Morpheme &mark = words[i];
    const Morpheme &before = words[i - 1];
    if (mark.End > text.size() || mark.Begin > mark.End || before.Begin > before.End ||
        text.substr(mark.Begin, mark.End - mark.Begin) != Mark || IsKanaReading(mark.Reading) ||
        before.End != mark.Begin || before.End - before.Begin != Mark.size())
        return false;
    const std::u32string kanji = DecodeText(text.substr(before.Begin, Mark.size())).Characters;
    constexpr std::u32string_view Marks = U"々〆〇ヶヵ";
    return kanji.size() == 1 && IsKanji(kanji.front()) &&
           Marks.find(kanji.front()) == std::u32string_view::npos;
}

// The word of found that begins at begin and covers end, when it begins and
// ends where words of words do and has a reading in kana.
std::optional<Morpheme> Covering(const std::vector<Morpheme> &found, std::size_t begin,
                                 std::size_t end, const std::vector<Morpheme> &words)
{
    const auto beginsAWord = [&](std::size_t byte) {
        return std::any_of(words.begin(), words.end(),
                           [&](const Morpheme &other) { return other.Begin == byte; });
    };
    const auto endsAWord = [&](std::size_t byte) {
        return std::any_of(words.begin(), words.end(),
                           [&](const Morpheme &other) { return other.End == byte; });
    };
    for (const Morpheme &word : found)
        if (word.Begin == begin && word.End >= end && IsKanaReading(word.Reading) &&
            beginsAWord(word.Begin) && endsAWord(word.End))
            return word;
    return std::nullopt;
}

// Puts word in the place of the words it covers; it begins and ends where
// they do.
void Replace(std::vector<Morpheme> &words, const Morpheme &word)
{
    const auto first = std::find_if(words.begin(), words.end(),
                                    [&](const Morpheme &w) { return w.Begin == word.Begin; });
    const auto last =
        std::find_if(first, words.end(), [&](const Morpheme &w) { return w.Begin >= word.End; });
    *first = word;
    words.erase(first + 1, last);
}

} // namespace

void ReadIterationMarksAgain(std::string_view text, std::vector<Morpheme> &words,
                             const WordCutter &cut)
{
    std::vector<std::size_t> marks; // the marks' byte offsets
    for (std::size_t i = 0; i < words.size(); ++i)
        if (IsLoneMark(text, words, i))
            marks.push_back(words[i].Begin);
    if (marks.empty())
        return;

    // The kanji and its mark on their own.
    std::vector<std::size_t> left;
    for (const std::size_t mark : marks) {
        const std::size_t begin = mark - Mark.size();
        std::vector<Morpheme> found = cut(text.substr(begin, 2 * Mark.size()));
        for (Morpheme &word : found) {
            word.Begin += begin;
            word.End += begin;
        }
        if (const std::optional<Morpheme> word = Covering(found, begin, mark + Mark.size(), words))
            Replace(words, *word);
        else
            left.push_back(mark);
    }
    if (left.empty())
        return;

    // The sentence with those kanji written twice.
    std::string doubled(text);
    for (const std::size_t mark : left)
        doubled.replace(mark, Mark.size(), text.substr(mark - Mark.size(), Mark.size()));
    const std::vector<Morpheme> found = cut(doubled);
    for (const std::size_t mark : left)
        if (const std::optional<Morpheme> word =
                Covering(found, mark - Mark.size(), mark + Mark.size(), words))
            Replace(words, *word);
}

} // namespace reading
