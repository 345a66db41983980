// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BracketedText.h"

#include "reading/AnswerGuard.h"
#include "reading/Kana.h"

#include <gtest/gtest.h>

using namespace reading;

namespace {

// The readings of a bracketed sentence as the analyser would give them.
std::vector<KanjiReading> ReadingsOf(const BracketedSentence &sentence)
{
    const DecodedText text = DecodeText(sentence.Plain);
    std::vector<KanjiReading> readings;
    for (const GivenReading &given : sentence.Readings)
        readings.push_back({text.Offsets[given.Begin], text.Offsets[given.End],
                            ToUtf8(given.Alternatives.front())});
    return readings;
}

// The cases write each covered piece as a run of □, its mask.
std::vector<std::size_t> MasksIn(const std::string &plain)
{
    const std::string mask = "□";
    std::vector<std::size_t> at;
    for (std::size_t found = plain.find(mask); found != std::string::npos;
         found = plain.find(mask, found + mask.size()))
        if (found < mask.size() || plain.compare(found - mask.size(), mask.size(), mask) != 0)
            at.push_back(found);
    return at;
}

struct GuardCase
{
    const char *sentence; // as shown, with the readings the analyser gives
    const char *kept;     // the readings left
};

class AnswerGuard : public testing::TestWithParam<GuardCase>
{};

TEST_P(AnswerGuard, LeavesNoReadingOnALineWithACoveredPiece)
{
    const BracketedSentence sentence = ParseBracketed(GetParam().sentence);
    ASSERT_EQ(sentence.Error, "");
    EXPECT_EQ(Bracketed(sentence.Plain, WithoutHiddenAnswers(sentence.Plain, ReadingsOf(sentence),
                                                             MasksIn(sentence.Plain))),
              GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, AnswerGuard,
    testing::Values(
        // The word whose reading is asked for.
        GuardCase{"紫陽花[あじさい]は□□□□と読[よ]む。", "紫陽花は□□□□と読む。"},
        // Whatever the mask hides: the reading over 橋 waits for はし and
        // さじ alike, or its absence would tell which.
        GuardCase{"橋[はし]は□□", "橋は□□"},
        GuardCase{"□□□の前[まえ]に滑[すべ]る", "□□□の前に滑る"},
        // The lines without a covered piece keep their readings.
        GuardCase{"首都[しゅと]は□□です\n大阪[おおさか]", "首都は□□です\n大阪[おおさか]"},
        GuardCase{"大阪[おおさか]\n□□の首都[しゅと]", "大阪[おおさか]\n□□の首都"},
        GuardCase{"大阪[おおさか]\n首都[しゅと]は□□\n", "大阪[おおさか]\n首都は□□\n"},
        // Nothing covered: everything stays.
        GuardCase{"土産[みやげ]はみやげと読[よ]む。", "土産[みやげ]はみやげと読[よ]む。"}));

} // namespace
