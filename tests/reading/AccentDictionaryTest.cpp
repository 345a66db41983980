// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pitch accent of words, from the voice engine's dictionary loaded into
// the analyser's library. Without the dictionary (Debian package
// open-jtalk-mecab-naist-jdic) these tests skip.

#include "reading/AccentDictionary.h"
#include "reading/MecabAnalyser.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

using namespace reading;

namespace {

struct AccentCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    const char *sentence;
    const char *word; // a word of it
    // The number before the slash in the dictionary's accent field; 0 is valid and differs from
    // having no accent entry.
    int type;
    int morae;
};

// Loads the dictionary once and shares it between all the cases, which only read from it.
class AccentOfWords : public testing::TestWithParam<AccentCase>
{
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        // release() hands ownership to the static pointer, and TearDownTestSuite deletes it. A
        // failed load leaves it null, with the reason kept in problem.
        dictionary = AccentDictionary::Load(AccentDictionaryFolder(), error).release();
        problem = new std::string(error);
    }
    static void TearDownTestSuite()
    {
        delete dictionary;
        delete problem;
        dictionary = nullptr;
        problem = nullptr;
    }
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body, which dereferences the pointer, from running.
        if (dictionary == nullptr)
            GTEST_SKIP() << "the accent dictionary cannot be loaded: " << *problem;
    }

    static AccentDictionary *dictionary;
    static std::string *problem;
};

AccentDictionary *AccentOfWords::dictionary = nullptr;
std::string *AccentOfWords::problem = nullptr;

TEST_P(AccentOfWords, comesFromTheDictionary)
{
    const AccentCase &c = GetParam();
    const std::string_view sentence = c.sentence;
    const std::size_t begin = sentence.find(c.word);
    ASSERT_NE(begin, std::string_view::npos);
    const std::vector<WordAccent> accents = dictionary->AccentsOf(sentence);
    // Positions are UTF-8 byte offsets with the end excluded: 東京 at the start of its sentence
    // gives {0, 6, 0, 4}, six bytes but four morae. The other words' accents are not checked.
    const WordAccent expected{begin, begin + std::string_view(c.word).size(), c.type, c.morae};
    EXPECT_NE(std::find(accents.begin(), accents.end(), expected), accents.end()) << c.sentence;
}

// The three hashi words have the same two morae and differ only in type: 1, 2 and 0.
INSTANTIATE_TEST_SUITE_P(MeasuredWords, AccentOfWords,
                         testing::Values(AccentCase{"hashi_chopsticks", "箸を使う", "箸", 1, 2},
                                         AccentCase{"hashi_bridge", "橋を渡る", "橋", 2, 2},
                                         AccentCase{"hashi_edge", "端に置く", "端", 0, 2},
                                         AccentCase{"ame_rain", "雨が降る", "雨", 1, 2},
                                         AccentCase{"ame_sweet", "飴をなめる", "飴", 0, 2},
                                         AccentCase{"toukyou", "東京に行く", "東京", 0, 4}),
                         [](const testing::TestParamInfo<AccentCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(AccentOfFeature, readsTheTypeAndTheMoraeOfTheTenthField)
{
    // A feature string says nothing about the place in a sentence, so begin and end stay 0. "1/2"
    // is type 1 of 2 morae.
    EXPECT_EQ(AccentOfFeature("名詞,一般,*,*,*,*,箸,ハシ,ハシ,1/2,C3"), (WordAccent{0, 0, 1, 2}));
    // The readings' own dictionary has no accent field.
    EXPECT_EQ(AccentOfFeature("名詞,一般,*,*,*,*,箸,ハシ,ハシ"), std::nullopt);
    EXPECT_EQ(AccentOfFeature("名詞,一般,*,*,*,*,箸,ハシ,ハシ,*,C3"), std::nullopt);
    // An accent on the third of two morae cannot be, so the field counts as absent.
    EXPECT_EQ(AccentOfFeature("名詞,一般,*,*,*,*,箸,ハシ,ハシ,3/2,C3"), std::nullopt);
}

TEST(AccentDictionaryLoad, aMissingDictionaryIsNamed)
{
    std::string error;
    EXPECT_EQ(AccentDictionary::Load("/nonexistent/naist-jdic", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/naist-jdic"), std::string::npos) << error;
}

TEST(AccentDictionaryLoad, leavesNoTemporaryFolderBehind)
{
    // A temporary folder of this test's own, where the dictionary's goes.
    std::string own = (std::filesystem::temp_directory_path() / "accent-test-XXXXXX").string();
    // Replaces the XXXXXX in place, so own then holds the real folder name.
    ASSERT_NE(mkdtemp(own.data()), nullptr);
    // Copied, because setenv may invalidate what getenv points to.
    const std::string previous = getenv("TMPDIR") != nullptr ? getenv("TMPDIR") : "";
    setenv("TMPDIR", own.c_str(), 1);
    std::string error;
    const std::unique_ptr<AccentDictionary> dictionary =
        AccentDictionary::Load(AccentDictionaryFolder(), error);
    // Restored before anything can leave the test early, or later tests would inherit the folder.
    if (previous.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", previous.c_str(), 1);
    if (!dictionary)
        GTEST_SKIP() << "the accent dictionary cannot be loaded: " << error;
    // The dictionary is still loaded here, so its temporary files must be gone once Load returns,
    // not only when it is destroyed.
    EXPECT_TRUE(std::filesystem::is_empty(own)) << own;
    std::filesystem::remove_all(own);
}

} // namespace
