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

struct GuardCase
{
    const char *sentence; // as shown, with the readings the analyser gives
    std::vector<std::string> hidden;
    const char *kept; // the readings left
};

class AnswerGuard : public testing::TestWithParam<GuardCase>
{};

TEST_P(AnswerGuard, LeavesOutTheReadingsThatSpellAHiddenAnswer)
{
    const BracketedSentence sentence = ParseBracketed(GetParam().sentence);
    ASSERT_EQ(sentence.Error, "");
    EXPECT_EQ(Bracketed(sentence.Plain, WithoutHiddenAnswers(sentence.Plain, ReadingsOf(sentence),
                                                             GetParam().hidden)),
              GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, AnswerGuard,
    testing::Values(
        // The word whose reading is asked for.
        GuardCase{"紫陽花[あじさい]は□□□□と読[よ]む。", {"あじさい"}, "紫陽花は□□□□と読[よ]む。"},
        // In katakana, or with the okurigana after the kanji.
        GuardCase{
            "承[うけたまわ]るは□□□□□□と読[よ]む。", {"ウケタマワル"}, "承るは□□□□□□と読[よ]む。"},
        // Spread over several runs.
        GuardCase{
            "走[はし]り去[さ]るの読[よ]みは□□□□□", {"はしりさる"}, "走り去るの読[よ]みは□□□□□"},
        // A hidden piece of kanji tells nothing the readings could give away.
        GuardCase{"首都[しゅと]は□□です", {"東京"}, "首都[しゅと]は□□です"},
        // One kana alone is too common to count.
        GuardCase{"木[き]の下[した]で□", {"き"}, "木[き]の下[した]で□"},
        // Nothing hidden: everything stays.
        GuardCase{"土産[みやげ]はみやげと読[よ]む。", {}, "土産[みやげ]はみやげと読[よ]む。"},
        // Kana shown on the card alone do not count: only readings are left out.
        GuardCase{"みやげの土産[みやげ]", {"みやげ"}, "みやげの土産"}));

} // namespace
