// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analyser with the library and the dictionary the program reads with.
// A missing library skips these tests; a missing dictionary fails them (the
// scripts install it).

#include "BracketedText.h"

#include "reading/MecabAnalyser.h"

#include <gtest/gtest.h>

using namespace reading;

namespace {

// One analyser is loaded for the whole suite and shared by its tests through the static pointer.
// SetUp runs before each test and lets the body go on only when loading succeeded, which is why
// Read can use Analyser without a check.
class Mecab : public testing::Test
{
protected:
    static void SetUpTestSuite() { loaded = new LoadedAnalyser(MecabAnalyser::Load()); }
    static void TearDownTestSuite()
    {
        delete loaded;
        loaded = nullptr;
    }

    void SetUp() override
    {
        // Has to come before the assertion below, which would turn a missing library into a
        // failure instead of a skip.
        if (loaded->Problem == LoadProblem::LibraryMissing)
            GTEST_SKIP() << "the morphological analyser's library is not installed (Debian "
                            "package libmecab2): "
                         << loaded->Detail;
        ASSERT_EQ(loaded->Problem, LoadProblem::None)
            << "install " << MecabDictionaries().front().Package << ": " << loaded->Detail;
    }

    static std::string Read(std::string_view text)
    {
        return Bracketed(text, loaded->Analyser->ReadingsOf(text));
    }

    static LoadedAnalyser *loaded;
};

LoadedAnalyser *Mecab::loaded = nullptr;

// Holds only when the first dictionary in the list was the one loaded; falling back to a later one
// fails here.
TEST_F(Mecab, ReadsInTheDictionaryChosen)
{
    EXPECT_EQ(loaded->Dictionary, MecabDictionaries().front().Folder);
}

TEST_F(Mecab, ReadsTheKanjiOfASentenceInHiragana)
{
    EXPECT_EQ(Read("男は駅の方へ走り去った。"),
              "男[おとこ]は駅[えき]の方[ほう]へ走[はし]り去[さ]った。");
    EXPECT_EQ(Read("鉛筆を三本買った。"), "鉛筆[えんぴつ]を三本[さんぼん]買[か]った。");
}

TEST_F(Mecab, GivesKanaAndLettersNoReading)
{
    EXPECT_EQ(Read("カナダのオタワ"), "カナダのオタワ");
    EXPECT_EQ(Read("abc 123"), "abc 123");
    EXPECT_EQ(Read(""), "");
}

TEST_F(Mecab, RangesAreThoseOfTheTextGivenWithItsSpacesAndLineBreaks)
{
    // Spaces and line breaks are not words; the ranges still count them.
    EXPECT_EQ(Read("  Fe の\n元素は鉄"), "  Fe の\n元素[げんそ]は鉄[てつ]");
}

TEST_F(Mecab, AMaskSymbolIsNoWordToRead)
{
    EXPECT_EQ(Read("首都は□□です"), "首都[しゅと]は□□です");
}

struct SentenceCase
{
    const char *name;
    const char *text;
    const char *expected;
};

class MecabSentences : public Mecab, public testing::WithParamInterface<SentenceCase>
{};

TEST_P(MecabSentences, AreReadAsTheProgramShowsThem)
{
    EXPECT_EQ(Read(GetParam().text), GetParam().expected);
}

// The analyser cuts a 々 off a word it does not know (年々益々 gives 益
// えき and 々 read 々); the mark is read with the kanji it repeats: the two
// known as a word on their own, or with the kanji written twice (精精,
// 昏昏と). 〆 and 〇 among kanji are marks; 〇 in a number is its zero. After
// digits the counter has its own part of the reading, 日 as every other.
INSTANTIATE_TEST_SUITE_P(
    Mecab, MecabSentences,
    testing::Values(SentenceCase{"MarkWithItsKanji", "物価は年々益々",
                                 "物価[ぶっか]は年々[ねんねん]益々[ますます]"},
                    SentenceCase{"MarkAsKanjiTwice", "精々頑張れ", "精々[せいぜい]頑張[がんば]れ"},
                    SentenceCase{"MarkAsKanjiTwiceWithTheWordAfter", "昏々と眠る",
                                 "昏々[こんこん]と眠[ねむ]る"},
                    SentenceCase{"MarksOfKnownWords", "山々の木々", "山々[やまやま]の木々[きぎ]"},
                    SentenceCase{"MarkWithNothingToRepeat", "々", "々"},
                    SentenceCase{"Shime", "〆鯖", "〆[しめ]鯖[さば]"},
                    SentenceCase{"Maru", "答えに〇をつける", "答[こた]えに〇[まる]をつける"},
                    SentenceCase{"KanjiZero", "二〇二五年", "二〇二五年[にせんにじゅうごねん]"},
                    SentenceCase{"DayAfterDigits", "18日に会う", "18日[にち]に会[あ]う"},
                    SentenceCase{"PeopleAfterDigits", "3人で会う", "3人[にん]で会[あ]う"},
                    SentenceCase{"DayOfItsOwnAfterDigits", "20日に会う", "20日[はつか]に会[あ]う"}),
    [](const testing::TestParamInfo<SentenceCase> &info) { return std::string(info.param.name); });

TEST_F(Mecab, BytesThatAreNoUtf8DoNotStopIt)
{
    const std::string broken = "東京\xFF\xFE大阪";
    const std::vector<KanjiReading> readings = loaded->Analyser->ReadingsOf(broken);
    // Checks only that ranges end within the text, not what is read: the two stray bytes make the
    // text 14 bytes long, and replacing them with longer characters could push the offsets past
    // that.
    for (const KanjiReading &reading : readings)
        EXPECT_LE(reading.End, broken.size());
}

// A plain TEST without the fixture, so it runs even where the library is missing. That is why the
// problem is only required not to be None, and why the dictionary's package is looked for at the
// end of the list, where others may come before it.
TEST(MecabLoad, AMissingDictionaryNamesItsPackage)
{
    const LoadedAnalyser loaded =
        MecabAnalyser::Load({{"/nonexistent/dictionary", "mecab-ipadic-utf8"}});
    EXPECT_EQ(loaded.Analyser, nullptr);
    EXPECT_NE(loaded.Problem, LoadProblem::None);
    ASSERT_FALSE(loaded.MissingPackages.empty());
    EXPECT_EQ(loaded.MissingPackages.back(), "mecab-ipadic-utf8");
}

} // namespace
