// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DisplayWidth.h"
#include "deck/DisplayWidthTables.h"

#include <gtest/gtest.h>

#include <ios>
#include <span>

namespace {

struct WidthCase
{
    const char *name;
    char32_t c;
    int columns;
};

void PrintTo(const WidthCase &c, std::ostream *out)
{
    *out << c.name << " U+" << std::hex << static_cast<unsigned long>(c.c);
}

class DisplayColumns : public testing::TestWithParam<WidthCase>
{};

TEST_P(DisplayColumns, TakesThisManyColumns)
{
    EXPECT_EQ(deck::DisplayColumns(GetParam().c), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, DisplayColumns,
    testing::Values(
        // One column: ASCII (a line end too), half-width forms, the scripts
        // written narrow, and what stands for a byte that is no character.
        WidthCase{"AsciiLetter", U'A', 1}, WidthCase{"LineEnd", U'\n', 1},
        WidthCase{"HalfWidthKatakana", U'ｱ', 1}, WidthCase{"HalfWidthForm", 0xFFE8, 1},
        WidthCase{"LatinWithAccent", U'é', 1}, WidthCase{"Hebrew", U'ש', 1},
        WidthCase{"Arabic", U'ا', 1}, WidthCase{"Thai", U'ก', 1},
        WidthCase{"DevanagariSpacingVowel", 0x093F, 1}, WidthCase{"Replacement", 0xFFFD, 1},
        WidthCase{"PastTheLastCodePoint", 0x110000, 1},
        // None: marks that sit on the character before them.
        WidthCase{"CombiningAcute", 0x0301, 0}, WidthCase{"HebrewPoint", 0x05B4, 0},
        WidthCase{"ArabicFatha", 0x064E, 0}, WidthCase{"ThaiVowelAbove", 0x0E31, 0},
        WidthCase{"CombiningVoicedMark", 0x3099, 0}, WidthCase{"ZeroWidthSpace", 0x200B, 0},
        WidthCase{"ZeroWidthJoiner", 0x200D, 0}, WidthCase{"VariationSelector", 0xFE0F, 0},
        WidthCase{"ByteOrderMark", 0xFEFF, 0}, WidthCase{"HangulVowelJamo", 0x1161, 0},
        // Two: East Asian wide and full-width characters.
        WidthCase{"Hiragana", U'あ', 2}, WidthCase{"Kanji", U'東', 2},
        WidthCase{"FullWidthLatin", U'Ａ', 2}, WidthCase{"Bracket", U'「', 2},
        WidthCase{"HangulSyllable", U'한', 2}, WidthCase{"Emoji", 0x1F600, 2},
        WidthCase{"KanjiOutsideTheBasicPlane", 0x2000B, 2},
        WidthCase{"UnassignedInTheKanjiPlane", 0x2FFF0, 2},
        // Two: what Shift-JIS writes in two bytes and shows full-width.
        WidthCase{"Greek", U'α', 2}, WidthCase{"Cyrillic", U'Д', 2}, WidthCase{"Section", U'§', 2},
        WidthCase{"Times", U'×', 2}, WidthCase{"WhiteCircle", U'○', 2},
        WidthCase{"CircledOne", U'①', 2}, WidthCase{"BoxDrawing", U'─', 2},
        WidthCase{"RightArrow", U'→', 2}, WidthCase{"UserDefinedCharacter", 0xE000, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// DisplayColumns searches the tables by halves: they must stay sorted and
// disjoint, above ASCII.
TEST(DisplayWidthTables, AreSortedAndDisjoint)
{
    for (const std::span<const deck::CodePointRange> table : {deck::ZeroWidth, deck::Wide}) {
        ASSERT_FALSE(table.empty());
        EXPECT_GE(table.front().Low, char32_t{0x80});
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_LE(table[i].Low, table[i].High) << i;
            if (i > 0) {
                EXPECT_GT(table[i].Low, table[i - 1].High) << i;
            }
        }
    }
}

} // namespace
