// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A 々 the analyser cut off is read again with the kanji before it; the
// analyser here is a table of the words it gives for each text it is asked.

#include "reading/IterationMarks.h"

#include <gtest/gtest.h>

#include <map>

using namespace reading;

namespace {

// Byte offsets: every character here is three bytes.
constexpr std::size_t C = 3;

struct Cut
{
    std::map<std::string, std::vector<Morpheme>> words;
    std::vector<std::string> asked;

    WordCutter Cutter()
    {
        return [this](std::string_view text) {
            asked.emplace_back(text);
            const auto found = words.find(std::string(text));
            return found == words.end() ? std::vector<Morpheme>{} : found->second;
        };
    }
};

TEST(IterationMarks, TheKanjiAndItsMarkOnTheirOwnAreTriedFirst)
{
    const std::string text = "益々だ";
    std::vector<Morpheme> words{{0, C, U"エキ"}, {C, 2 * C, U"々"}, {2 * C, 3 * C, U"ダ"}};
    Cut cut;
    cut.words["益々"] = {{0, 2 * C, U"マスマス"}};
    ReadIterationMarksAgain(text, words, cut.Cutter());
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].Begin, 0u);
    EXPECT_EQ(words[0].End, 2 * C);
    EXPECT_EQ(words[0].Reading, U"マスマス");
    EXPECT_EQ(cut.asked, std::vector<std::string>{"益々"});
}

TEST(IterationMarks, ThenTheSentenceWithTheKanjiTwice)
{
    const std::string text = "精々頑張";
    std::vector<Morpheme> words{{0, C, U"キヨシ"}, {C, 2 * C, U"々"}, {2 * C, 4 * C, U"ガンバ"}};
    Cut cut;
    cut.words["精精頑張"] = {{0, 2 * C, U"セイゼイ"}, {2 * C, 4 * C, U"ガンバ"}};
    // 精々 on its own is not known.
    ReadIterationMarksAgain(text, words, cut.Cutter());
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].End, 2 * C);
    EXPECT_EQ(words[0].Reading, U"セイゼイ");
    EXPECT_EQ(words[1].Begin, 2 * C);
}

TEST(IterationMarks, AWordFoundThatDoesNotFitTheWordsIsNotTaken)
{
    const std::string text = "精々頑張";
    const std::vector<Morpheme> given{
        {0, C, U"キヨシ"}, {C, 2 * C, U"々"}, {2 * C, 4 * C, U"ガンバ"}};
    const std::vector<std::vector<Morpheme>> found{
        {{0, 2 * C, U"精精"}},       // no reading in kana
        {{0, C, U"セイ"}},           // does not cover the mark
        {{0, 3 * C, U"セイゼイガ"}}, // ends inside 頑張
    };
    for (const std::vector<Morpheme> &doubled : found) {
        Cut cut;
        cut.words["精精頑張"] = doubled;
        std::vector<Morpheme> words = given;
        ReadIterationMarksAgain(text, words, cut.Cutter());
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[1].Reading, U"々");
        EXPECT_EQ(cut.asked.size(), 2u);
    }
}

struct NotAloneCase
{
    const char *text;
    std::vector<Morpheme> words;
};

class MarksNotAlone : public testing::TestWithParam<NotAloneCase>
{};

TEST_P(MarksNotAlone, AreNotReadAgain)
{
    std::vector<Morpheme> words = GetParam().words;
    Cut cut;
    ReadIterationMarksAgain(GetParam().text, words, cut.Cutter());
    EXPECT_TRUE(cut.asked.empty());
    EXPECT_EQ(words.size(), GetParam().words.size());
}

INSTANTIATE_TEST_SUITE_P(
    IterationMarks, MarksNotAlone,
    testing::Values(NotAloneCase{"あ々", {{0, C, U"ア"}, {C, 2 * C, U"々"}}},
                    NotAloneCase{"年益々", {{0, 2 * C, U"ネンエキ"}, {2 * C, 3 * C, U"々"}}},
                    NotAloneCase{"〆々", {{0, C, U"〆"}, {C, 2 * C, U"々"}}},
                    NotAloneCase{"益々", {{0, C, U"エキ"}, {C, 2 * C, U"マス"}}},
                    NotAloneCase{"益々", {{0, 2 * C, U"マスマス"}}}));

} // namespace
