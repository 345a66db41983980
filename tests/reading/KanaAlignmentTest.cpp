// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BracketedText.h"

#include "reading/Kana.h"
#include "reading/KanaAlignment.h"

#include <gtest/gtest.h>

using namespace reading;

namespace {

// The alignment written as the test data writes readings.
std::string Aligned(std::string_view written, std::string_view kana)
{
    const DecodedText text = DecodeText(written);
    std::vector<KanjiReading> readings;
    for (const RunReading &run : AlignReading(text.Characters, DecodeText(kana).Characters))
        readings.push_back({text.Offsets[run.Begin], text.Offsets[run.End], ToUtf8(run.Kana)});
    return Bracketed(written, readings);
}

struct AlignmentCase
{
    const char *written;
    const char *reading; // hiragana
    const char *expected;
};

class KanaAlignment : public testing::TestWithParam<AlignmentCase>
{};

TEST_P(KanaAlignment, SplitsTheReadingAmongTheRunsOfKanji)
{
    EXPECT_EQ(Aligned(GetParam().written, GetParam().reading), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Words, KanaAlignment,
    testing::Values(
        // Kana between kanji are not repeated above them.
        AlignmentCase{"走り去る", "はしりさる", "走[はし]り去[さ]る"},
        AlignmentCase{"取り扱い", "とりあつかい", "取[と]り扱[あつか]い"},
        // Each run takes as little as the kana after it allow.
        AlignmentCase{"話し合い", "はなしあい", "話[はな]し合[あ]い"},
        AlignmentCase{"聞き取る", "ききとる", "聞[き]き取[と]る"},
        AlignmentCase{"試みる", "こころみる", "試[こころ]みる"},
        // One run, kana before and after.
        AlignmentCase{"お茶", "おちゃ", "お茶[ちゃ]"},
        AlignmentCase{"東京", "とうきょう", "東京[とうきょう]"},
        AlignmentCase{"大人しい", "おとなしい", "大人[おとな]しい"},
        // Written katakana match the reading's hiragana; ヶ is read with the kanji.
        AlignmentCase{"セ氏", "せし", "セ氏[し]"},
        AlignmentCase{"関ヶ原", "せきがはら", "関ヶ原[せきがはら]"},
        // A written kana read otherwise (ケ read が): one span takes the reading.
        AlignmentCase{"関ケ原", "せきがはら", "関ケ原[せきがはら]"},
        // So do letters beside kanji, whose share of the reading is not known.
        AlignmentCase{"Ｘ線", "えっくすせん", "Ｘ線[えっくすせん]"},
        // Words in kana alone get nothing.
        AlignmentCase{"ひらがな", "ひらがな", "ひらがな"},
        AlignmentCase{"カタカナ", "かたかな", "カタカナ"},
        // No reading, no readings.
        AlignmentCase{"漢字", "", "漢字"},
        // A reading that does not fit the written kana: the span from the
        // first kanji to the last takes what is left once the shared ends
        // are set aside.
        AlignmentCase{"書き込み", "かくこみ", "書き込[かくこ]み"},
        // Nothing fits at all: better no reading than a wrong one.
        AlignmentCase{"お茶", "こうちゃ", "お茶"}));

TEST(Kana, KatakanaBecomeHiraganaAndNothingElseChanges)
{
    EXPECT_EQ(ToHiragana(std::u32string(U"ハシリサル")), U"はしりさる");
    EXPECT_EQ(ToHiragana(std::u32string(U"ヴァイオリン、ー。漢字ab")), U"ゔぁいおりん、ー。漢字ab");
}

TEST(Kana, KanjiAreTheIdeographsAndTheMarksReadWithThem)
{
    for (const char32_t c : std::u32string(U"漢字々〆〇ヶヵ𠮷"))
        EXPECT_TRUE(IsKanji(c)) << ToUtf8(std::u32string(1, c));
    for (const char32_t c : std::u32string(U"あアケー、「□Ａa1"))
        EXPECT_FALSE(IsKanji(c)) << ToUtf8(std::u32string(1, c));
}

TEST(Kana, DecodingKeepsTheByteOffsetOfEveryCharacter)
{
    const DecodedText text = DecodeText("a漢\xFF"
                                        "b");
    EXPECT_EQ(text.Characters, std::u32string(U"a漢\uFFFDb"));
    EXPECT_EQ(text.Offsets, (std::vector<std::size_t>{0, 1, 4, 5, 6}));
}

} // namespace
