// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decks, check files and converted files in folders and under names in
// Japanese. On Windows these paths exist only as wide characters: a path
// that went through the narrow code page on its way to the system would name
// another file, or none.

#include "deck/CheckFileWriter.h"
#include "deck/DeckIndex.h"
#include "deck/DeckReader.h"
#include "deck/ScrambleFile.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

namespace {

struct NameCase
{
    const char *name; // of the case
    const char8_t *folder;
    const char8_t *file;
};

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name;
}

class JapaneseNames : public ::testing::TestWithParam<NameCase>
{
protected:
    void SetUp() override
    {
        folder_ = dir_.Path() / GetParam().folder;
        ASSERT_TRUE(std::filesystem::create_directory(folder_));
        deck_ = folder_ / GetParam().file;
        TempDirectory::Write(deck_, "first\n;note\n\x82\xA0\x81\x75\x82\xA2\x81\x76\n");
    }

    TempDirectory dir_;
    std::filesystem::path folder_;
    std::filesystem::path deck_;
};

TEST_P(JapaneseNames, DeckIsReadAndIndexed)
{
    deck::DeckReader reader;
    EXPECT_EQ(reader.Open(deck_, false, 0).Text, "first\n");
    EXPECT_EQ(reader.Next().Text, "\x82\xA0\x81\x75\x82\xA2\x81\x76\n");

    deck::DeckIndex index;
    ASSERT_TRUE(index.BuildAll(deck_));
    EXPECT_EQ(index.Count(), 2u);
    EXPECT_EQ(index.OffsetOf(1), 12u);
}

TEST_P(JapaneseNames, CheckFileGoesIntoTheFolder)
{
    deck::CheckFileWriter writer(folder_, [] {
        std::tm day{};
        day.tm_year = 98;
        day.tm_mon = 4;
        day.tm_mday = 12;
        return day;
    });
    EXPECT_EQ(writer.AppendItem("item\n", "item\n", {.Extension = 0, .DispMode = 0, .Strip = 1}),
              std::nullopt);
    const std::string check = TempDirectory::Read(folder_ / "CK980512.TXT");
    EXPECT_TRUE(check.starts_with("----- 1998")) << check;
    EXPECT_TRUE(check.ends_with("-----\r\r\n\r\nitem\r\n\r\n")) << check;
    EXPECT_EQ(TempDirectory::Read(folder_ / "TX980512.TXT"), "item\r\n\r\n");
}

TEST_P(JapaneseNames, ConversionWritesBesideTheInputAndReadsBack)
{
    std::filesystem::path scrambled = deck_;
    scrambled.replace_extension(".akf");
    std::filesystem::path restored = folder_ / (std::u8string(u8"戻し") + GetParam().file);
    ASSERT_EQ(deck::ScrambleFile(deck_, scrambled, "key"), deck::ScrambleResult::Done);
    ASSERT_EQ(deck::ScrambleFile(scrambled, restored, "key"), deck::ScrambleResult::Done);
    EXPECT_EQ(TempDirectory::Read(restored), TempDirectory::Read(deck_));

    EXPECT_TRUE(deck::SameFile(deck_, folder_ / ".." / GetParam().folder / GetParam().file));
    EXPECT_FALSE(deck::SameFile(deck_, restored));
    // Refused without touching the deck: the output names the input.
    EXPECT_EQ(deck::ScrambleFile(deck_, folder_ / "." / GetParam().file, "key"),
              deck::ScrambleResult::NotOpened);
    EXPECT_EQ(TempDirectory::Read(deck_), "first\n;note\n\x82\xA0\x81\x75\x82\xA2\x81\x76\n");
}

INSTANTIATE_TEST_SUITE_P(
    Names, JapaneseNames,
    ::testing::Values(NameCase{"KanjiAndKana", u8"単語帳", u8"日本の首都.txt"},
                      // Characters whose second Shift-JIS byte is a backslash.
                      NameCase{"BackslashInShiftJis", u8"表示", u8"ソフト能力.txt"},
                      NameCase{"HalfWidthKatakana", u8"ﾃﾞｯｷ", u8"ｶﾀｶﾅ.txt"},
                      // Outside the basic plane: two UTF-16 units for one character.
                      NameCase{"OutsideTheBasicPlane", u8"𠮷野家", u8"𩸽 の 干物.txt"},
                      NameCase{"FullWidthSpaceAndSymbols", u8"暗記　札", u8"①〜⑩（復習）.txt"}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

} // namespace
