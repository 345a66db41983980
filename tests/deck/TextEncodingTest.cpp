// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using deck::DeckEncoding;
using deck::LineEncoding;

struct LineCase
{
    const char *name;
    std::string bytes;
    LineEncoding leaningShiftJis; // read in a deck that leans to Shift-JIS
    LineEncoding leaningUtf8;     // read in a deck that leans to UTF-8
};

void PrintTo(const LineCase &c, std::ostream *out)
{
    *out << c.name;
}

class ClassifyLine : public testing::TestWithParam<LineCase>
{};

TEST_P(ClassifyLine, ReadsTheLineInThisEncoding)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(deck::ClassifyLine(c.bytes, DeckEncoding::ShiftJis), c.leaningShiftJis);
    EXPECT_EQ(deck::ClassifyLine(c.bytes, DeckEncoding::Utf8), c.leaningUtf8);
}

constexpr auto Ascii = LineEncoding::Ascii;
constexpr auto Sjis = LineEncoding::ShiftJis;
constexpr auto Utf8 = LineEncoding::Utf8;
// Valid in neither: read as the deck leans.
constexpr auto NeitherSjis = LineEncoding::UndecodableShiftJis;
constexpr auto NeitherUtf8 = LineEncoding::UndecodableUtf8;

INSTANTIATE_TEST_SUITE_P(
    Lines, ClassifyLine,
    testing::Values(
        LineCase{"Ascii", "Tokyo is the capital\n", Ascii, Ascii},
        LineCase{"Empty", "", Ascii, Ascii},
        // 日本の首都は「東京」です in Shift-JIS: 0x93 cannot begin UTF-8.
        LineCase{"ShiftJisSentence",
                 "\x93\xFA\x96\x7B\x82\xCC\x8E\xF1\x93\x73\x82\xCD\x81\x75\x93\x8C\x8B\x9E\x81\x76"
                 "\x82\xC5\x82\xB7\n",
                 Sjis, Sjis},
        LineCase{"Utf8Sentence", "日本の首都は「東京」です\n", Utf8, Utf8},
        // E6 97 A5 E6 9C AC also pairs up as Shift-JIS (E697 A5 E69C AC):
        // the three-byte sequences decide.
        LineCase{"Utf8ThatIsAlsoShiftJis", "日本\n", Utf8, Utf8},
        LineCase{"Utf8FourByteSequence", "\xF0\x9F\x93\x9A book\n", Utf8, Utf8},
        // ﾃｽ in Shift-JIS is C3 BD, which is also UTF-8 for ý: the deck decides.
        LineCase{"HalfWidthKatakanaThatIsAlsoUtf8", "\xC3\xBD\n", Sjis, Utf8},
        LineCase{"HalfWidthKatakanaOnly", "\xB1\xB2\xB3\n", Sjis, Sjis},
        // à is C3 A0; A0 is no Shift-JIS character.
        LineCase{"Utf8TwoByteOnly", "voil\xC3\xA0\n", Utf8, Utf8},
        // The run header of a check file: 年 is 94 4E.
        LineCase{"CheckFileHeader", "----- 1998\x94\x4E 05\x8C\x8E -----\r\n", Sjis, Sjis},
        // A Shift-JIS line cut after 999 bytes may end in a lone lead byte.
        LineCase{"ShiftJisEndingInALoneLeadByte", "AB\x82", Sjis, Sjis},
        // C0 AF is an overlong '/' in UTF-8, and ﾀｯ in Shift-JIS.
        LineCase{"OverlongUtf8IsNoUtf8", "\xC0\xAF\n", Sjis, Sjis},
        LineCase{"Utf8SurrogateIsNoUtf8", "\xED\xA0\x80\n", NeitherSjis, NeitherUtf8},
        LineCase{"ValidInNeither", "abc \x80\xFF\n", NeitherSjis, NeitherUtf8},
        LineCase{"ShiftJisLeadWithoutTrail", "\x82\n", NeitherSjis, NeitherUtf8},
        LineCase{"Utf8WithBadBytes", "日本「一」 bad \xFF\xFE end\n", NeitherSjis, NeitherUtf8},
        // A UTF-8 character cut short, which pairs up as Shift-JIS.
        LineCase{"Utf8CutShort", "\xE6\x97\n", Sjis, Sjis}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClassifyLine, AHeadCutShortInsideAUtf8CharacterIsStillUtf8)
{
    EXPECT_EQ(deck::ClassifyLine("日本\xE8\xAA", DeckEncoding::ShiftJis, true), Utf8);
    EXPECT_NE(deck::ClassifyLine("日本\xE8\xAA", DeckEncoding::ShiftJis, false), Utf8);
    // Cut short or not, a stray continuation byte is no UTF-8.
    EXPECT_NE(deck::ClassifyLine("日本\xAA", DeckEncoding::ShiftJis, true), Utf8);
}

struct HeadCase
{
    const char *name;
    std::string head;
    DeckEncoding lean;
};

void PrintTo(const HeadCase &c, std::ostream *out)
{
    *out << c.name;
}

class DeckEncodingOf : public testing::TestWithParam<HeadCase>
{};

TEST_P(DeckEncodingOf, LeansThisWay)
{
    EXPECT_EQ(deck::DeckEncodingOf(GetParam().head), GetParam().lean);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, DeckEncodingOf,
    testing::Values(
        HeadCase{"Empty", "", DeckEncoding::ShiftJis},
        HeadCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "abc\n",
                 DeckEncoding::Utf8},
        HeadCase{"OnlyAscii", "; my deck\nTokyo\n", DeckEncoding::ShiftJis},
        HeadCase{"AsciiLinesThenUtf8", "; my deck\nTitle\n「東京」\n", DeckEncoding::Utf8},
        HeadCase{"ShiftJis", "; my deck\n\x81\x75\x93\x8C\x8B\x9E\x81\x76\n",
                 DeckEncoding::ShiftJis},
        // Lines that read well both ways speak for neither.
        HeadCase{"OnlyAmbiguousLines", "\xC3\xBD\n\xC3\xA9\n", DeckEncoding::ShiftJis},
        HeadCase{"CheckFileRunHeadersDoNotCount",
                 "----- 1998\x94\x4E -----\r\r\n\r\n----- 1999\x94\x4E -----\r\r\n「東京」\n",
                 DeckEncoding::Utf8},
        HeadCase{"Utf8WithAmbiguousLines", "caf\xC3\xA9\n「東京」\n", DeckEncoding::Utf8}),
    [](const auto &info) { return std::string(info.param.name); });

// Lines of one kind, each with its LF.
std::string Lines(const std::string &line, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += line + "\n";
    return lines;
}

const std::string ShiftJisLine = "\x81\x75\x93\x8C\x8B\x9E\x81\x76"; // 「東京」
const std::string Utf8Line = "「東京」";

struct FrontCase
{
    const char *name;
    std::string front;
    std::optional<DeckEncoding> lean;
};

void PrintTo(const FrontCase &c, std::ostream *out)
{
    *out << c.name;
}

class DeckEncodingOfFront : public testing::TestWithParam<FrontCase>
{};

// The front of a head decides only what the whole head would decide, however
// the head goes on behind it: else it leaves the lean to the whole head.
TEST_P(DeckEncodingOfFront, DecidesOnlyWhatTheWholeHeadWould)
{
    const FrontCase &c = GetParam();
    EXPECT_EQ(deck::DeckEncodingOfFront(c.front), c.lean);
    if (c.lean) {
        for (const std::string &rest : {Lines(Utf8Line, 40), Lines(ShiftJisLine, 40)})
            EXPECT_EQ(deck::DeckEncodingOf(c.front + rest), *c.lean);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fronts, DeckEncodingOfFront,
    testing::Values(FrontCase{"ByteOrderMark", "\xEF\xBB\xBF" + Lines("abc", 1),
                              DeckEncoding::Utf8},
                    FrontCase{"ThirtyTwoUtf8Lines", Lines(Utf8Line, 32), DeckEncoding::Utf8},
                    FrontCase{"ThirtyTwoShiftJisLinesAmongOthers",
                              Lines("; ascii", 3) + Lines(ShiftJisLine, 20) + Lines(Utf8Line, 12),
                              DeckEncoding::ShiftJis},
                    FrontCase{"FewerLinesThatSpeak", Lines(Utf8Line, 31), std::nullopt},
                    FrontCase{"OnlyAscii", Lines("Tokyo", 100), std::nullopt},
                    // Cut by the end of the front, the last line may read otherwise.
                    FrontCase{"TheLastLineWithoutItsLfIsNotCounted",
                              Lines(Utf8Line, 31) + "\xE6\x9D", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
