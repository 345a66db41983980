// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/MaskItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Shift-JIS bytes of the words the cases are made of.
const std::string Open = "\x81\x75";                                      // 「
const std::string Close = "\x81\x76";                                     // 」
const std::string Box = "\x81\xA0";                                       // □
const std::string Tokyo = "\x93\x8C\x8B\x9E";                             // 東京
const std::string Osaka = "\x91\xE5\x8D\xE3";                             // 大阪
const std::string Desu = "\x82\xC5\x82\xB7";                              // です
const std::string Capital = "\x8E\xF1\x93\x73\x82\xCD";                   // 首都は
const std::string JapansCapitalIs = "\x93\xFA\x96\x7B\x82\xCC" + Capital; // 日本の首都は
const std::string IsJapansCapital =
    "\x82\xCD\x93\xFA\x96\x7B\x82\xCC\x8E\xF1\x93\x73";            // は日本の首都
const std::string NoBrackets = "\x8A\x87\x8C\xCA\x82\xC8\x82\xB5"; // 括弧なし
const std::string Outer = "\x8A\x4F";                              // 外
const std::string Inner = "\x92\x86";                              // 中
const std::string To = "\x82\xC6";                                 // と
const std::string Sky = "\x8B\xF3";                                // 空
const std::string ParenOpen = "\x81\x69";                          // （
const std::string ParenClose = "\x81\x6A";                         // ）

struct MaskCase
{
    const char *name;
    std::string raw;
    std::string masked;
    std::string original;
};

void PrintTo(const MaskCase &c, std::ostream *os)
{
    *os << c.name;
}

class MaskItemWithCornerBrackets : public testing::TestWithParam<MaskCase>
{};

TEST_P(MaskItemWithCornerBrackets, HidesEverySecondPiece)
{
    const MaskCase &c = GetParam();
    const deck::MaskedItem item =
        deck::MaskItem(c.raw, deck::BracketPairs[0], deck::MaskSymbols[0]);
    EXPECT_EQ(item.Masked, c.masked);
    EXPECT_EQ(item.Original, c.original);
}

INSTANTIATE_TEST_SUITE_P(
    Items, MaskItemWithCornerBrackets,
    testing::Values(
        MaskCase{"BracketInTheMiddle", JapansCapitalIs + Open + Tokyo + Close + Desu + "\n",
                 JapansCapitalIs + Box + Box + Desu + "\n", JapansCapitalIs + Tokyo + Desu + "\n"},
        MaskCase{"BracketAtTheStart", Open + Tokyo + Close + IsJapansCapital + "\n",
                 Box + Box + IsJapansCapital + "\n", Tokyo + IsJapansCapital + "\n"},
        // Opening and closing play the same role.
        MaskCase{"BracketsTheWrongWayRound", Capital + Close + Tokyo + Open + Desu + "\n",
                 Capital + Box + Box + Desu + "\n", Capital + Tokyo + Desu + "\n"},
        MaskCase{"TwoSingleByteCharacters", "A" + Open + "BC" + Close + "D\n", "A" + Box + "D\n",
                 "ABCD\n"},
        MaskCase{"OddPieceEndsInASpace", "A" + Open + "B" + Close + "C\n", "A C\n", "ABC\n"},
        MaskCase{"NoBrackets", NoBrackets + "\n", NoBrackets + "\n", NoBrackets + "\n"},
        MaskCase{"NestedBracketsAreNotNested",
                 Open + Outer + Open + Inner + Close + Outer + Close + "\n",
                 Box + Inner + Box + "\n", Outer + Inner + Outer + "\n"},
        // Pieces 東京, 大阪, LF: 0 and 2 hidden, so the LF becomes a space.
        MaskCase{"TwoBracketedWordsInARow", Open + Tokyo + Close + Open + Osaka + Close + "\n",
                 Box + Box + Osaka + " ", Tokyo + Osaka + "\n"},
        // 「」 cuts only once: pieces と, 空, LF.
        MaskCase{"EmptyPairShiftsTheAlternation", Open + Close + To + Open + Sky + Close + "\n",
                 Box + Sky + " ", To + Sky + "\n"},
        MaskCase{"UnclosedBracketHidesTheRest", Capital + Open + Tokyo + "\n",
                 Capital + Box + Box + " ", Capital + Tokyo + "\n"},
        MaskCase{"OneSingleByteCharacterLeavesASpace", Open + "A" + Close + "\n", " \n", "A\n"},
        MaskCase{"OnlyAPair", Open + Close + "\n", " ", "\n"},
        // A hidden piece is filled two bytes at a time across characters:
        // A and the lead byte of 東 give one symbol, its second byte a space.
        MaskCase{"FillIgnoresCharacterBoundaries", Open + "A\x93\x8C" + Close + "\n", Box + " \n",
                 "A\x93\x8C\n"},
        MaskCase{"OtherPairsAreOrdinaryCharacters", ParenOpen + Tokyo + ParenClose + "\n",
                 ParenOpen + Tokyo + ParenClose + "\n", ParenOpen + Tokyo + ParenClose + "\n"},
        // ＝ is 81 81; followed by u (75) the bytes 81 75 straddle two characters.
        MaskCase{"StraddlingBytesAreNoBracket", "\x81\x81u\n", "\x81\x81u\n", "\x81\x81u\n"},
        // 東 is 93 8C; a second byte 81 followed by 75 is no 「 either.
        MaskCase{"SecondByteIsNeverALeadByte", "\x93\x81\x75\n", "\x93\x81\x75\n",
                 "\x93\x81\x75\n"},
        MaskCase{"LoneTrailingLeadByteIsDropped", Open + Tokyo + Close + "\x81", Box + Box, Tokyo},
        MaskCase{"LoneLeadByteAfterTextIsKept", std::string("A\x81"), std::string("A\x81"),
                 std::string("A\x81")},
        MaskCase{"OnlyALoneLeadByte", std::string("\x81"), "", ""},
        MaskCase{"BracketThenLoneLeadByte", Open + "\x81", "", ""},
        // 81 81 at the end is one character (＝), not a lone lead byte.
        MaskCase{"TwoLeadBytesAtTheEndFormACharacter", Open + "\x81\x81", Box, "\x81\x81"},
        MaskCase{"Empty", "", "", ""},
        MaskCase{"NoLineEnd", "A" + Open + Tokyo + Close, "A" + Box + Box, "A" + Tokyo}),
    [](const testing::TestParamInfo<MaskCase> &info) { return std::string(info.param.name); });

TEST(MaskItem, EveryBracketPairSeparates)
{
    struct Case
    {
        std::size_t index;
        std::string opening;
        std::string closing;
    };
    const Case cases[] = {
        {0, "\x81\x75", "\x81\x76"}, // 「」
        {1, "\x81\x6D", "\x81\x6E"}, // ［］
        {2, "\x81\x69", "\x81\x6A"}, // （）
        {3, "\x81\x6F", "\x81\x70"}, // ｛｝
        {4, "\x81\x83", "\x81\x84"}, // ＜＞
    };
    for (const Case &c : cases) {
        const std::string raw = "A" + c.opening + Tokyo + c.closing + "B\n";
        const deck::MaskedItem item =
            deck::MaskItem(raw, deck::BracketPairs[c.index], deck::MaskSymbols[0]);
        EXPECT_EQ(item.Masked, "A" + Box + Box + "B\n") << c.index;
        EXPECT_EQ(item.Original, "A" + Tokyo + "B\n") << c.index;
    }
}

TEST(MaskItem, EveryMaskSymbolFills)
{
    struct Case
    {
        std::size_t index;
        std::string symbol;
    };
    const Case cases[] = {
        {0, "\x81\xA0"}, // □
        {1, "\x81\xA1"}, // ■
        {2, "\x81\x9B"}, // ○
        {3, "\x81\x9C"}, // ●
        {4, "\x81\x99"}, // ☆
        {5, "\x81\x9A"}, // ★
        {6, "\x81\x9E"}, // ◇
        {7, "\x81\x9F"}, // ◆
    };
    for (const Case &c : cases) {
        const deck::MaskedItem item = deck::MaskItem(
            Open + Tokyo + Close + "X\n", deck::BracketPairs[0], deck::MaskSymbols[c.index]);
        EXPECT_EQ(item.Masked, c.symbol + c.symbol + "X\n") << c.index;
    }
}

TEST(MaskItem, SettingsOutsideTheTablesGiveTheFirstEntry)
{
    // In range: the entry itself; any other value (a hand-edited setting): the default.
    for (const int demilita : {-1, 5, 9, 1 << 30}) {
        EXPECT_EQ(deck::BracketPairAt(demilita).Opening, deck::BracketPairs[0].Opening) << demilita;
    }
    for (const int mask : {-1, 8, 1 << 30}) {
        EXPECT_EQ(deck::MaskSymbolAt(mask), deck::MaskSymbols[0]) << mask;
    }
    EXPECT_EQ(deck::BracketPairAt(4).Opening, deck::BracketPairs[4].Opening);
    EXPECT_EQ(deck::MaskSymbolAt(7), deck::MaskSymbols[7]);
}

// In UTF-8 the pairs and the symbols are the same characters.
TEST(MaskItem, EveryBracketPairAndMaskSymbolInUtf8)
{
    const char *pairs[][2] = {{"「", "」"}, {"［", "］"}, {"（", "）"}, {"｛", "｝"}, {"＜", "＞"}};
    for (std::size_t i = 0; i < deck::BracketPairs.size(); ++i) {
        const std::string raw = "A"s + pairs[i][0] + "東京" + pairs[i][1] + "B\n";
        const deck::MaskedItem item = deck::MaskItem(raw, deck::LineEncoding::Utf8,
                                                     deck::BracketPairs[i], deck::MaskSymbols[0]);
        EXPECT_EQ(item.Masked, "A□□B\n") << i;
        EXPECT_EQ(item.Original, "A東京B\n") << i;
    }
    const char *symbols[] = {"□", "■", "○", "●", "☆", "★", "◇", "◆"};
    for (std::size_t i = 0; i < deck::MaskSymbols.size(); ++i) {
        const deck::MaskedItem item = deck::MaskItem("「東京」X\n", deck::LineEncoding::Utf8,
                                                     deck::BracketPairs[0], deck::MaskSymbols[i]);
        EXPECT_EQ(item.Masked, std::string(symbols[i]) + symbols[i] + "X\n") << i;
    }
}

// A hidden piece masks alike in both encodings: one symbol per two columns
// in UTF-8 as per two bytes in Shift-JIS.
TEST(MaskItem, Utf8FillFollowsTheDisplayWidth)
{
    struct Case
    {
        const char *piece;
        const char *fill;
    };
    const Case cases[] = {
        {"A", " "},
        {"AB", "□"},
        {"東", "□"},
        {"ｱ", " "},
        {"ｱｲ", "□"},
        {"ｱ東", "□ "},
        {"東京大阪", "□□□□"},
        {"\xF0\x9F\x93\x9A", "□"},
        // Greek and Cyrillic, full-width in Shift-JIS: a symbol each there too.
        {"αβ", "□□"},
        {"Да", "□□"},
        // Latin with accents, Hebrew and Arabic: a column a letter.
        {"A\xC3\xA9", "□"},
        {"café", "□□"},
        {"שלום", "□□"},
        {"سلام", "□□"},
        // Marks on the letter before and zero-width characters: no column.
        {"e\xCC\x81", " "},
        {"שָׁלוֹם", "□□"},
        {"AB\u200B", "□"},
        {"\xF0\x9F\x91\x8D\xEF\xB8\x8F", "□"},
        {"か\u3099", "□"},
    };
    for (const Case &c : cases) {
        const deck::MaskedItem item =
            deck::MaskItem("x「"s + c.piece + "」y", deck::LineEncoding::Utf8,
                           deck::BracketPairs[0], deck::MaskSymbols[0]);
        EXPECT_EQ(item.Masked, "x"s + c.fill + "y") << c.piece;
    }
}

} // namespace
