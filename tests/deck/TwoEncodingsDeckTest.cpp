// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decks in Shift-JIS and in UTF-8 through the whole engine: the items read,
// the encoding each is read in, their masked and bracket-free texts, and what
// marking them writes to the check file and the stripped file.

#include "deck/CheckFileWriter.h"
#include "deck/DeckReader.h"
#include "deck/MaskItem.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using deck::LineEncoding;
using namespace std::string_literals;

struct ShownItem
{
    std::string text;
    LineEncoding encoding;
    std::string masked;   // with 「」 and □
    std::string original; // what the stripped file receives

    bool operator==(const ShownItem &) const = default;
};

std::ostream &operator<<(std::ostream &out, const ShownItem &item)
{
    return out << testing::PrintToString(item.text) << " as " << static_cast<int>(item.encoding)
               << " masked " << testing::PrintToString(item.masked);
}

struct DeckCase
{
    const char *name;
    std::string bytes;
    std::vector<ShownItem> items;
};

void PrintTo(const DeckCase &c, std::ostream *out)
{
    *out << c.name;
}

// Every item of one pass from the first, as the window shows it.
std::vector<ShownItem> ShowOnePass(const std::filesystem::path &path)
{
    deck::DeckReader reader;
    std::vector<ShownItem> items;
    for (const deck::ReadResult *read = &reader.Open(path, false, 0);
         read->HasItem() && !(read->Wrapped && !items.empty()); read = &reader.Next()) {
        const deck::MaskedItem masked = deck::MaskItem(read->Text, read->Encoding(),
                                                       deck::BracketPairs[0], deck::MaskSymbols[0]);
        items.push_back({read->Text, read->Encoding(), masked.Masked, masked.Original});
    }
    return items;
}

class TwoEncodings : public testing::TestWithParam<DeckCase>
{
protected:
    TempDirectory dir_;
};

TEST_P(TwoEncodings, ShowsEveryItemInItsEncoding)
{
    const auto path = dir_ / "deck.txt";
    TempDirectory::Write(path, GetParam().bytes);
    EXPECT_EQ(ShowOnePass(path), GetParam().items);
}

TEST_P(TwoEncodings, CheckFilesKeepEveryItemsOwnBytes)
{
    const auto path = dir_ / "deck.txt";
    TempDirectory::Write(path, GetParam().bytes);
    std::tm now{};
    now.tm_year = 98;
    now.tm_mon = 4;
    now.tm_mday = 12;
    deck::CheckFileWriter writer(dir_.Path(), [now] { return now; });
    const std::vector<ShownItem> items = ShowOnePass(path);
    std::string check;
    std::string stripped;
    for (const ShownItem &item : items) {
        writer.AppendItem(item.text, item.original, {.Extension = 0, .DispMode = 0, .Strip = 1});
        const auto crLf = [](const std::string &text) {
            std::string stored;
            for (const char c : text) {
                if (c == '\n')
                    stored += '\r';
                stored += c;
            }
            return stored + "\r\n";
        };
        check += crLf(item.text);
        stripped += crLf(item.original);
    }
    const std::string header = TempDirectory::Read(dir_ / "CK980512.TXT").substr(0, 54);
    EXPECT_EQ(TempDirectory::Read(dir_ / "CK980512.TXT"), header + check);
    EXPECT_EQ(TempDirectory::Read(dir_ / "TX980512.TXT"), stripped);

    // The check file opens as a deck: its run header in Shift-JIS, every
    // item in its encoding with its bytes (the line end aside: an item cut
    // without its LF may come back with one).
    const auto withoutLf = [](const std::string &text) { return text.substr(0, text.find('\n')); };
    std::vector<ShownItem> again = ShowOnePass(dir_ / "CK980512.TXT");
    ASSERT_EQ(again.size(), items.size() + 1);
    EXPECT_EQ(again.front().encoding, LineEncoding::ShiftJis);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(again[i + 1].encoding, items[i].encoding) << i;
        EXPECT_EQ(withoutLf(again[i + 1].text), withoutLf(items[i].text)) << i;
    }
}

constexpr auto Sjis = LineEncoding::ShiftJis;
constexpr auto Utf8 = LineEncoding::Utf8;
constexpr auto Ascii = LineEncoding::Ascii;

// Shift-JIS: 「 」 □ 東京 大阪 です, and the half-width ｱ.
const std::string SjOpen = "\x81\x75";
const std::string SjClose = "\x81\x76";
const std::string SjBox = "\x81\xA0";
const std::string SjTokyo = "\x93\x8C\x8B\x9E";
const std::string SjOsaka = "\x91\xE5\x8D\xE3";
const std::string SjDesu = "\x82\xC5\x82\xB7";

INSTANTIATE_TEST_SUITE_P(
    Decks, TwoEncodings,
    testing::Values(
        DeckCase{"ShiftJis",
                 ";c\n" + SjTokyo + SjOpen + SjOsaka + SjClose + SjDesu + "\r\n",
                 {{SjTokyo + SjOpen + SjOsaka + SjClose + SjDesu + "\n", Sjis,
                   SjTokyo + SjBox + SjBox + SjDesu + "\n", SjTokyo + SjOsaka + SjDesu + "\n"}}},
        DeckCase{
            "Utf8WithoutByteOrderMark",
            "; コメント\n日本の首都は「東京」です\r\n「東京」「大阪」\n",
            {{"日本の首都は「東京」です\n", Utf8, "日本の首都は□□です\n", "日本の首都は東京です\n"},
             // Pieces 東京, 大阪, LF: the LF is hidden as a space.
             {"「東京」「大阪」\n", Utf8, "□□大阪 ", "東京大阪\n"}}},
        // The mark is no part of the first line, which is still a comment.
        DeckCase{"Utf8WithByteOrderMark",
                 "\xEF\xBB\xBF; heading\n「東京」は日本の首都\n",
                 {{"「東京」は日本の首都\n", Utf8, "□□は日本の首都\n", "東京は日本の首都\n"}}},
        DeckCase{"Utf8AfterPlainAsciiLines",
                 "Capitals\nA「BC」D\n首都は」東京「です\n",
                 {{"Capitals\n", Ascii, "Capitals\n", "Capitals\n"},
                  {"A「BC」D\n", Utf8, "A□D\n", "ABCD\n"},
                  {"首都は」東京「です\n", Utf8, "首都は□□です\n", "首都は東京です\n"}}},
        // ｱ is one column and 漢 two: one symbol and a space, as the three
        // bytes give in Shift-JIS.
        DeckCase{
            "Utf8HalfWidthAndFullWidth", "A「ｱ漢」\n", {{"A「ｱ漢」\n", Utf8, "A□ \n", "Aｱ漢\n"}}},
        DeckCase{"ShiftJisHalfWidthAndFullWidth",
                 "A" + SjOpen + "\xB1\x8A\xBF" + SjClose + "\n",
                 {{"A" + SjOpen + "\xB1\x8A\xBF" + SjClose + "\n", Sjis, "A" + SjBox + " \n",
                   "A\xB1\x8A\xBF\n"}}},
        // ﾃｽ (C3 BD) reads as UTF-8 ý too; the Shift-JIS deck keeps it.
        DeckCase{"ShiftJisHalfWidthKatakanaThatIsAlsoUtf8",
                 SjTokyo + "\n\xC3\xBD\n",
                 {{SjTokyo + "\n", Sjis, SjTokyo + "\n", SjTokyo + "\n"},
                  {"\xC3\xBD\n", Sjis, "\xC3\xBD\n", "\xC3\xBD\n"}}},
        DeckCase{"Utf8LatinThatIsAlsoShiftJis",
                 "「東京」\ncaf\xC3\xA9\n",
                 {{"「東京」\n", Utf8, "□□\n", "東京\n"},
                  {"caf\xC3\xA9\n", Utf8, "caf\xC3\xA9\n", "caf\xC3\xA9\n"}}},
        // A check file of both encodings: every line in its own.
        DeckCase{"Mixed",
                 "----- 1998\x94\x4E -----\r\r\n\r\n「東京」\r\n\r\n" + SjOpen + SjTokyo + SjClose +
                     "\r\n\r\n",
                 {{"----- 1998\x94\x4E -----\r\n", Sjis, "----- 1998\x94\x4E -----\r\n",
                   "----- 1998\x94\x4E -----\r\n"},
                  {"「東京」\n", Utf8, "□□\n", "東京\n"},
                  {SjOpen + SjTokyo + SjClose + "\n", Sjis, SjBox + SjBox + "\n", SjTokyo + "\n"}}},
        // Valid in neither: still an item, read as the deck leans. Here to
        // Shift-JIS, in which 「 is no bracket.
        DeckCase{"ValidInNeither",
                 "x\x80\xFF「\n",
                 {{"x\x80\xFF「\n", LineEncoding::UndecodableShiftJis, "x\x80\xFF「\n",
                   "x\x80\xFF「\n"}}},
        // A UTF-8 line with bad bytes in a UTF-8 deck is masked as UTF-8.
        DeckCase{"ValidInNeitherInAUtf8Deck",
                 "「東京」\n日本「一」 bad \xFF\xFE end\n",
                 {{"「東京」\n", Utf8, "□□\n", "東京\n"},
                  {"日本「一」 bad \xFF\xFE end\n", LineEncoding::UndecodableUtf8,
                   "日本□ bad \xFF\xFE end\n", "日本一 bad \xFF\xFE end\n"}}},
        // The same line in a Shift-JIS deck reads as Shift-JIS.
        DeckCase{"ValidInNeitherInAShiftJisDeck",
                 SjTokyo + "\n日本「一」 bad \xFF\xFE end\n",
                 {{SjTokyo + "\n", Sjis, SjTokyo + "\n", SjTokyo + "\n"},
                  {"日本「一」 bad \xFF\xFE end\n", LineEncoding::UndecodableShiftJis,
                   "日本「一」 bad \xFF\xFE end\n", "日本「一」 bad \xFF\xFE end\n"}}},
        // A long line read as UTF-8 is cut in front of the character that
        // the 999th byte would split, bad bytes or not.
        DeckCase{"LongUndecodableUtf8LineIsCutBetweenCharacters",
                 "「東京」\n\xFF" + std::string(996, 'A') + "東京\n",
                 {{"「東京」\n", Utf8, "□□\n", "東京\n"},
                  {"\xFF" + std::string(996, 'A'), LineEncoding::UndecodableUtf8,
                   "\xFF" + std::string(996, 'A'), "\xFF" + std::string(996, 'A')},
                  {"東京\n", Utf8, "東京\n", "東京\n"}}},
        // 997 bytes and 東 (3 bytes): the cut goes in front of 東.
        DeckCase{"LongUtf8LineIsCutBetweenCharacters",
                 std::string(997, 'A') + "東京\n",
                 {{std::string(997, 'A'), Ascii, std::string(997, 'A'), std::string(997, 'A')},
                  {"東京\n", Utf8, "東京\n", "東京\n"}}},
        DeckCase{"LongUtf8LineEndingAtTheCut",
                 std::string(996, 'A') + "東京\n",
                 {{std::string(996, 'A') + "東", Utf8, std::string(996, 'A') + "東",
                   std::string(996, 'A') + "東"},
                  {"京\n", Utf8, "京\n", "京\n"}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
