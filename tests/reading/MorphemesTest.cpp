// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words as the analyser cuts them, made by hand, into readings of the runs
// of kanji: the numbers and counters that are read together, and the byte
// ranges of the runs.

#include "BracketedText.h"

#include "reading/Morphemes.h"

#include <gtest/gtest.h>

using namespace reading;

namespace {

// A word of the text: its written form and its reading in katakana; the
// words are laid end to end from the text's start, with skip bytes
// (spaces) before a word where given.
struct Word
{
    std::string Written;
    std::u32string Reading;
    bool Numeral = false;
    bool Counter = false;
    std::size_t Skip = 0;
};

std::string ReadingsOf(const std::vector<Word> &words)
{
    std::string text;
    std::vector<Morpheme> morphemes;
    for (const Word &word : words) {
        text.append(word.Skip, ' ');
        morphemes.push_back({text.size(), text.size() + word.Written.size(), word.Reading,
                             word.Numeral, word.Counter});
        text += word.Written;
    }
    return Bracketed(text, ReadingsOfMorphemes(text, morphemes));
}

TEST(Morphemes, EveryWordIsAlignedOnItsOwn)
{
    EXPECT_EQ(ReadingsOf({{"男", U"オトコ"}, {"が", U"ガ"}, {"走り去る", U"ハシリサル"}}),
              "男[おとこ]が走[はし]り去[さ]る");
    // Words in katakana, and words the dictionary does not know, get nothing.
    EXPECT_EQ(ReadingsOf({{"カナダ", U"カナダ"}, {"の", U"ノ"}, {"鬱", U""}}), "カナダの鬱");
    // The byte ranges are those of the text given, spaces and all.
    EXPECT_EQ(
        ReadingsOf(
            {{"Fe", U""}, {"の", U"ノ", false, false, 1}, {"元素", U"ゲンソ", false, false, 2}}),
        "Fe の  元素[げんそ]");
}

TEST(Morphemes, ANumberAndItsCounterAreReadAsOne)
{
    EXPECT_EQ(ReadingsOf({{"三", U"サン", true}, {"本", U"ホン", false, true}}), "三本[さんぼん]");
    EXPECT_EQ(
        ReadingsOf({{"二", U"ニ", true}, {"十", U"ジュウ", true}, {"歳", U"サイ", false, true}}),
        "二十歳[はたち]");
    EXPECT_EQ(
        ReadingsOf({{"三", U"サン", true}, {"か月", U"カゲツ", false, true}, {"前", U"マエ"}}),
        "三[さん]か月[げつ]前[まえ]");
    // 一日 after a month is its first day.
    EXPECT_EQ(ReadingsOf({{"四", U"ヨン", true},
                          {"月", U"ガツ", false, true},
                          {"一", U"イチ", true},
                          {"日", U"ニチ", false, true}}),
              "四月[しがつ]一日[ついたち]");
    EXPECT_EQ(ReadingsOf({{"何", U"ナニ"}, {"本", U"ホン", false, true}}), "何本[なんぼん]");
}

TEST(Morphemes, AfterDigitsOnlyTheCounterIsWrittenOver)
{
    EXPECT_EQ(ReadingsOf({{"3", U"", true}, {"本", U"ホン", false, true}}), "3本[ぼん]");
    EXPECT_EQ(ReadingsOf({{"1600", U"", true}, {"年", U"ネン", false, true}}), "1600年[ねん]");
    // A word of its own is read whole above its counter; other days have
    // their own part only, as other counters do.
    EXPECT_EQ(ReadingsOf({{"2", U"ニ", true}, {"日", U"ニチ", false, true}}), "2日[ふつか]");
    EXPECT_EQ(ReadingsOf({{"20", U"", true}, {"日", U"ニチ", false, true}}), "20日[はつか]");
    EXPECT_EQ(ReadingsOf({{"18", U"", true}, {"日", U"ニチ", false, true}}), "18日[にち]");
    EXPECT_EQ(ReadingsOf({{"14", U"", true}, {"日", U"ニチ", false, true}}), "14日[よっか]");
    EXPECT_EQ(ReadingsOf({{"1", U"", true}, {"日", U"ニチ", false, true}}), "1日[にち]");
    EXPECT_EQ(ReadingsOf({{"18", U"", true}, {"日間", U"ニチカン", false, true}}),
              "18日間[にちかん]");
    // 月 after a number is a month, whatever the dictionary took it for.
    EXPECT_EQ(ReadingsOf({{"5", U"", true}, {"月", U"ツキ"}}), "5月[がつ]");
}

TEST(Morphemes, NumbersWithoutCounterAreReadWhole)
{
    EXPECT_EQ(ReadingsOf({{"三", U"サン", true}, {"百", U"ヒャク", true}, {"の", U"ノ"}}),
              "三百[さんびゃく]の");
    // One numeral alone keeps the dictionary's reading.
    EXPECT_EQ(ReadingsOf({{"一", U"イッ", true}, {"緒", U"ショ"}}), "一[いっ]緒[しょ]");
}

TEST(Morphemes, CountersOfNoKnownSoundChangeKeepTheDictionarysReading)
{
    EXPECT_EQ(ReadingsOf({{"三", U"サン", true}, {"系", U"ケイ", false, true}}), "三系[さんけい]");
    // Numerals that are not read as one number stay words of their own.
    EXPECT_EQ(ReadingsOf({{"3", U"", true}, {"万", U"マン", true}, {"人", U"ニン", false, true}}),
              "3万[まん]人[にん]");
}

struct MarkCase
{
    const char *name;
    std::vector<Word> words;
    const char *expected;
};

class IterationMarks : public testing::TestWithParam<MarkCase>
{};

TEST_P(IterationMarks, AreReadAsPartOfTheirRun)
{
    EXPECT_EQ(ReadingsOf(GetParam().words), GetParam().expected);
}

// The dictionary gives a mark cut off on its own the mark itself for reading.
INSTANTIATE_TEST_SUITE_P(
    Morphemes, IterationMarks,
    testing::Values(
        MarkCase{"RepeatsTheOneKanjiBefore", {{"延", U"エン"}, {"々", U"々"}}, "延々[えんえん]"},
        MarkCase{"RepeatsItOnceForEachMark",
                 {{"延", U"エン"}, {"々", U"々"}, {"々", U"々"}},
                 "延々々[えんえんえん]"},
        MarkCase{"TakesAReadingOfItsOwn", {{"益", U"マス"}, {"々", U"マス"}}, "益々[ますます]"},
        MarkCase{"AfterALongerWordIsNotKnown", {{"年益", U"ネンエキ"}, {"々", U"々"}}, "年益々"},
        MarkCase{"AfterAKanjiOfNoReadingHasNone", {{"昏", U""}, {"々", U"々"}}, "昏々"},
        MarkCase{"AfterKanaRepeatsNothing", {{"あ", U"ア"}, {"々", U"々"}}, "あ々"},
        MarkCase{"OthersAreReadAsMarks",
                 {{"〆", U"〆"}, {"鯖", U"サバ"}, {"に", U"ニ"}, {"〇", U"〇"}},
                 "〆[しめ]鯖[さば]に〇[まる]"}),
    [](const testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.name); });

TEST(Morphemes, WordsThatDoNotFitTheTextAreSkipped)
{
    const std::string text = "漢字";
    // Inside a character, past the end, overlapping the word before.
    const std::vector<Morpheme> morphemes{
        {1, 3, U"カン"}, {0, 3, U"カン"}, {3, 9, U"ジ"}, {2, 6, U"ジ"}, {3, 6, U"ジ"}};
    EXPECT_EQ(Bracketed(text, ReadingsOfMorphemes(text, morphemes)), "漢[かん]字[じ]");
}

} // namespace
