// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/FsrsParameters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using review::ParameterError;
using review::ParseParameters;

namespace {

// Tests ParseParameters with lists of weights that it must accept and lists that it must refuse.
// Printed builds most of them from these numbers, which are the default weights as text and in
// order, so an accepted list has to parse to DefaultParameters. A refused one has to give no
// values and name the error with its place or count. A change of the defaults must be made here as
// well.
const std::vector<std::string> DefaultNumbers = {
    "0.212",  "1.2931", "2.3065", "8.2956", "6.4133", "0.8334", "3.0194",
    "0.001",  "1.8722", "0.1666", "0.796",  "1.4835", "0.0614", "0.2629",
    "1.6483", "0.6014", "1.8729", "0.5425", "0.0912", "0.0658", "0.1542"};

// The default weights as the optimizer prints them, with `text` in place of
// the number at `index`, and the rest of the numbers up to `count`.
std::string Printed(std::size_t index = 99, const std::string &text = {},
                    std::size_t count = DefaultNumbers.size())
{
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            list += ", ";
        // The index 99 lies beyond the counts used here, so it replaces nothing. The remainder
        // lets count exceed the table: with 22, the last number is "0.212" again.
        list += i == index ? text : DefaultNumbers[i % DefaultNumbers.size()];
    }
    return list;
}

struct GoodList
{
    // Becomes part of the test's name, so it must be unique in its list and made of letters,
    // digits or underscores.
    const char *name;
    std::string text;
};

// GoogleTest finds this by the namespace of its argument, so it has to stand beside GoodList; a
// failure then shows the name instead of raw bytes.
void PrintTo(const GoodList &list, std::ostream *out)
{
    *out << list.name;
}

class ParametersRead : public testing::TestWithParam<GoodList>
{};

TEST_P(ParametersRead, AsTheDefaults)
{
    const review::ParsedParameters parsed = ParseParameters(GetParam().text);
    ASSERT_EQ(parsed.Error, ParameterError::None);
    // An ASSERT, because the next line dereferences Values.
    ASSERT_TRUE(parsed.Values);
    EXPECT_EQ(*parsed.Values, review::DefaultParameters());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ParametersRead,
    testing::Values(GoodList{"Printed", Printed()},
                    GoodList{"InSquareBrackets", "[" + Printed() + "]"},
                    GoodList{"InParentheses", "(" + Printed() + ")\n"},
                    GoodList{"OverSeveralLines", "  0.212,1.2931,2.3065,8.2956,6.4133,\n0.8334,"
                                                 "3.0194,1e-3,1.8722,0.1666,0.796,1.4835,\r\n"
                                                 "0.0614,0.2629,1.6483,0.6014,1.8729,0.5425,"
                                                 "0.0912,0.0658,+0.1542  "},
                    GoodList{"BlanksForCommas", "0.212 1.2931 2.3065 8.2956 6.4133 0.8334 3.0194 "
                                                "0.001 1.8722 0.1666 0.796 1.4835 0.0614 0.2629 "
                                                "1.6483 0.6014 1.8729 0.5425 0.0912 0.0658 0.1542"},
                    GoodList{"AsFormatted", review::FormatParameters(review::DefaultParameters())}),
    [](const auto &info) { return std::string(info.param.name); });

// The error decides which of the later fields are compared; the others are filled with 0 or "".
struct BadList
{
    const char *name;
    std::string text;
    ParameterError error;
    std::size_t count; // WrongCount
    std::size_t index; // NotANumber, OutOfRange
    std::string bad;
};

void PrintTo(const BadList &list, std::ostream *out)
{
    *out << list.name;
}

class ParametersRefused : public testing::TestWithParam<BadList>
{};

TEST_P(ParametersRefused, SayingWhy)
{
    const BadList &list = GetParam();
    const review::ParsedParameters parsed = ParseParameters(list.text);
    EXPECT_FALSE(parsed.Values);
    EXPECT_EQ(parsed.Error, list.error);
    if (list.error == ParameterError::WrongCount) {
        EXPECT_EQ(parsed.Count, list.count);
    } else {
        // Index counts from 0, and Text must be the refused piece exactly as written, such as
        // "2.3065;" with its semicolon.
        EXPECT_EQ(parsed.Index, list.index);
        EXPECT_EQ(parsed.Text, list.bad);
    }
}

// "AMissingNumber" parses "0.212, , 2.3065" and so on: the gap between two commas must be reported
// as an empty number at index 1, not skipped as blanks are elsewhere, which would make it a wrong
// count of 20.
INSTANTIATE_TEST_SUITE_P(
    Lists, ParametersRefused,
    testing::Values(
        BadList{"Empty", "", ParameterError::WrongCount, 0, 0, ""},
        // The list of an older model, 19 weights.
        BadList{"Nineteen", Printed(99, {}, 19), ParameterError::WrongCount, 19, 0, ""},
        BadList{"TwentyTwo", Printed(99, {}, 22), ParameterError::WrongCount, 22, 0, ""},
        BadList{"ASemicolon", Printed(2, "2.3065;"), ParameterError::NotANumber, 0, 2, "2.3065;"},
        BadList{"AMissingNumber", Printed(1, ""), ParameterError::NotANumber, 0, 1, ""},
        BadList{"AWord", Printed(1, "abc"), ParameterError::NotANumber, 0, 1, "abc"},
        BadList{"NotFinite", Printed(1, "inf"), ParameterError::NotANumber, 0, 1, "inf"},
        BadList{"TwoPoints", Printed(3, "8.29.56"), ParameterError::NotANumber, 0, 3, "8.29.56"},
        // w4 is the difficulty of a first failure: 1 .. 10.
        BadList{"OutOfRange", Printed(4, "12.5"), ParameterError::OutOfRange, 0, 4, "12.5"},
        BadList{"NegativeDecay", Printed(20, "-0.1542"), ParameterError::OutOfRange, 0, 20,
                "-0.1542"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Parameters, TheDefaultsLieInTheirRanges)
{
    // Both bounds belong to the range, so a default may equal its minimum or maximum.
    for (std::size_t i = 0; i < review::ParameterCount; ++i) {
        const review::ParameterRange range = review::RangeOf(i);
        EXPECT_GE(review::DefaultParameters()[i], range.Minimum) << i;
        EXPECT_LE(review::DefaultParameters()[i], range.Maximum) << i;
    }
}

} // namespace
