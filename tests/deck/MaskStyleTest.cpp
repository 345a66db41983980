// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/MaskStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using deck::MaskWidth;

// Checks how an item reads while its hidden pieces are uncovered one by one from the left, with a
// fill that follows the length of a piece and with one of fixed width. A table row holds a raw
// Shift-JIS item and the text expected after each step. Two parameterized tests run over the same
// rows: one walks through the steps, the other ties both ends of the walk to what MaskItem
// returns. A separate test covers turning a stored number into a width.
const std::string Open = "\x81\x75";                               // 「
const std::string Close = "\x81\x76";                              // 」
const std::string Box = "\x81\xA0";                                // □
const std::string Three = Box + Box + Box;                         // the fixed-width fill
const std::string Tokyo = "\x93\x8C\x8B\x9E";                      // 東京
const std::string Osaka = "\x91\xE5\x8D\xE3";                      // 大阪
const std::string Kyoto = "\x8B\x9E\x93\x73";                      // 京都
const std::string To = "\x82\xC6";                                 // と
const std::string Desu = "\x82\xC5\x82\xB7";                       // です
const std::string Capital = "\x8E\xF1\x93\x73\x82\xCD";            // 首都は
const std::string NoBrackets = "\x8A\x87\x8C\xCA\x82\xC8\x82\xB5"; // 括弧なし

// An item and what it shows with 0, 1, ... of its hidden pieces uncovered,
// with each mask width.
struct UncoverCase
{
    // Becomes the last part of the test's name, so it must be unique among the rows and hold no
    // spaces.
    const char *name;
    std::string raw;
    // Element i is the text with i pieces uncovered, so a row has one element more than the item
    // has hidden pieces.
    std::vector<std::string> perTwoBytes;
    // As many elements as perTwoBytes. A piece still hidden is three symbols here whatever its
    // length: the one byte of "B" and the four of 東京 alike.
    std::vector<std::string> fixed;
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const UncoverCase &c, std::ostream *os)
{
    *os << c.name;
}

class Uncovering : public testing::TestWithParam<UncoverCase>
{};

TEST_P(Uncovering, ShowsOneMoreHiddenPieceAtATimeLeftToRight)
{
    const UncoverCase &c = GetParam();
    // The rows are written for 「」 and □, the first entries of their tables.
    const deck::BracketPair pair = deck::BracketPairs[0];
    // Four texts mean three hidden pieces. A row without texts would wrap around to a huge count.
    const std::size_t hidden = c.perTwoBytes.size() - 1;
    // Stops the test on a mismatch, since the loop indexes both vectors up to hidden.
    ASSERT_EQ(c.fixed.size(), c.perTwoBytes.size());
    EXPECT_EQ(deck::HiddenPieceCount(c.raw, pair), hidden);
    // The last round, with uncovered equal to hidden, expects the whole text without its brackets.
    for (std::size_t uncovered = 0; uncovered <= hidden; ++uncovered) {
        EXPECT_EQ(deck::MaskItemUncovering(c.raw, pair, deck::MaskSymbols[0],
                                           MaskWidth::PerTwoBytes, uncovered),
                  c.perTwoBytes[uncovered])
            << uncovered << " uncovered";
        EXPECT_EQ(deck::MaskItemUncovering(c.raw, pair, deck::MaskSymbols[0], MaskWidth::Fixed,
                                           uncovered),
                  c.fixed[uncovered])
            << uncovered << " uncovered, fixed width";
    }
}

// Nothing uncovered and the width of today is MaskItem's Masked; everything
// uncovered is its Original, and uncovering more changes nothing.
TEST_P(Uncovering, BeginsAsMaskItemAndEndsAsTheOriginal)
{
    const UncoverCase &c = GetParam();
    const deck::BracketPair pair = deck::BracketPairs[0];
    const deck::MaskedItem item = deck::MaskItem(c.raw, pair, deck::MaskSymbols[0]);
    EXPECT_EQ(c.perTwoBytes.front(), item.Masked);
    EXPECT_EQ(c.perTwoBytes.back(), item.Original);
    // Asks for more pieces than there are: a row of four texts has three hidden pieces and asks
    // for nine.
    for (const MaskWidth width : {MaskWidth::PerTwoBytes, MaskWidth::Fixed})
        EXPECT_EQ(deck::MaskItemUncovering(c.raw, pair, deck::MaskSymbols[0], width,
                                           c.perTwoBytes.size() + 5),
                  item.Original);
}

// A line end inside a hidden piece is masked with it: 東京 and LF are five bytes, giving □□ and a
// space, or just □□□ at fixed width. The line end returns once that piece is uncovered.
INSTANTIATE_TEST_SUITE_P(
    Items, Uncovering,
    testing::Values(
        UncoverCase{"NoHiddenPiece", NoBrackets + "\n", {NoBrackets + "\n"}, {NoBrackets + "\n"}},
        UncoverCase{"OneHiddenPiece",
                    Capital + Open + Tokyo + Close + Desu + "\n",
                    {Capital + Box + Box + Desu + "\n", Capital + Tokyo + Desu + "\n"},
                    {Capital + Three + Desu + "\n", Capital + Tokyo + Desu + "\n"}},
        UncoverCase{
            "ThreeHiddenPieces",
            Open + Tokyo + Close + To + Open + Osaka + Close + To + Open + Kyoto + Close + "\n",
            {Box + Box + To + Box + Box + To + Box + Box + "\n",
             Tokyo + To + Box + Box + To + Box + Box + "\n",
             Tokyo + To + Osaka + To + Box + Box + "\n", Tokyo + To + Osaka + To + Kyoto + "\n"},
            {Three + To + Three + To + Three + "\n", Tokyo + To + Three + To + Three + "\n",
             Tokyo + To + Osaka + To + Three + "\n", Tokyo + To + Osaka + To + Kyoto + "\n"}},
        // Pieces 東京, 大阪, LF: the LF is the second hidden piece.
        UncoverCase{"LineEndHiddenLast",
                    Open + Tokyo + Close + Open + Osaka + Close + "\n",
                    {Box + Box + Osaka + " ", Tokyo + Osaka + " ", Tokyo + Osaka + "\n"},
                    {Three + Osaka + Three, Tokyo + Osaka + Three, Tokyo + Osaka + "\n"}},
        UncoverCase{"UnclosedBracketHidesTheRest",
                    Capital + Open + Tokyo + "\n",
                    {Capital + Box + Box + " ", Capital + Tokyo + "\n"},
                    {Capital + Three, Capital + Tokyo + "\n"}},
        UncoverCase{"OddSingleBytePiece",
                    "A" + Open + "B" + Close + "C\n",
                    {"A C\n", "ABC\n"},
                    {"A" + Three + "C\n", "ABC\n"}},
        // A and the lead byte of 東 give one symbol, its second byte a space.
        UncoverCase{"FillAcrossCharacterBoundaries",
                    Open + "A\x93\x8C" + Close + "\n",
                    {Box + " \n", "A\x93\x8C\n"},
                    {Three + "\n", "A\x93\x8C\n"}},
        UncoverCase{"StraddlingBytesAreNoBracket", "\x81\x81u\n", {"\x81\x81u\n"}, {"\x81\x81u\n"}},
        UncoverCase{"LoneTrailingLeadByteIsDropped",
                    Open + Tokyo + Close + "\x81",
                    {Box + Box, Tokyo},
                    {Three, Tokyo}}),
    [](const testing::TestParamInfo<UncoverCase> &info) { return std::string(info.param.name); });

// A value past the last choice is not clamped to the nearest one: 2 gives PerTwoBytes, not Fixed.
TEST(MaskWidth, StoredValuesOutsideTheChoicesAreTheFirst)
{
    EXPECT_EQ(deck::MaskWidthAt(0), MaskWidth::PerTwoBytes);
    EXPECT_EQ(deck::MaskWidthAt(1), MaskWidth::Fixed);
    EXPECT_EQ(deck::MaskWidthAt(2), MaskWidth::PerTwoBytes);
    EXPECT_EQ(deck::MaskWidthAt(-1), MaskWidth::PerTwoBytes);
}

} // namespace
