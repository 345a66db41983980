// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/NumberReading.h"
#include "reading/Kana.h"

#include <gtest/gtest.h>

using namespace reading;

namespace {

// Checks the step from a written number to its kana through tables of cases. NumeralValue turns
// kanji or digits into a value, or into nothing when the text is not a numeral it reads.
// CountedReading takes such a value with a counter and gives a part of the reading for each, or
// one fused word; its cases are compared first joined, then part by part. NumberKana reads a value
// that has no counter. The functions are called separately here, so a failure points to one of
// them.
struct ValueCase
{
    const char32_t *numeral;
    std::optional<std::uint64_t> value;
};

class NumeralValues : public testing::TestWithParam<ValueCase>
{};

TEST_P(NumeralValues, AreReadFromKanjiAndDigits)
{
    EXPECT_EQ(NumeralValue(GetParam().numeral), GetParam().value) << ToUtf8(GetParam().numeral);
}

// Kanji may be written with units or digit by digit: 二千二十六 is 2 × 1000 + 2 × 10 + 6 and 二〇二六 is
// the digits 2, 0, 2, 6, both 2026. Large units multiply all that stands before them since the
// last one, so 一億二千万 is 100000000 + 2000 × 10000. 万億 has no number before its units and 一兆一兆 uses
// one unit twice; both give no value. The long row of nines would fit in 64 bits, so the limit
// tested is lower than the type's.
INSTANTIATE_TEST_SUITE_P(
    Numerals, NumeralValues,
    testing::Values(ValueCase{U"三", 3}, ValueCase{U"十", 10}, ValueCase{U"二十", 20},
                    ValueCase{U"三百六十五", 365}, ValueCase{U"千", 1000},
                    ValueCase{U"二千二十六", 2026}, ValueCase{U"二〇二六", 2026},
                    ValueCase{U"一万", 10000}, ValueCase{U"一億二千万", 120000000},
                    ValueCase{U"1600", 1600}, ValueCase{U"１６００", 1600},
                    // Not numerals, or larger than is read.
                    ValueCase{U"", std::nullopt}, ValueCase{U"三つ", std::nullopt},
                    ValueCase{U"万億", std::nullopt}, ValueCase{U"一兆一兆", std::nullopt},
                    ValueCase{U"99999999999999999", std::nullopt}));

struct CountedCase
{
    std::optional<std::uint64_t> value; // none: 何
    const char32_t *counter;
    // True when the number follows a month's name, which makes 1日 the first of the month, ついたち,
    // instead of いちにち.
    bool afterMonth;
    const char32_t *expected; // number and counter joined
};

class CountedReadings : public testing::TestWithParam<CountedCase>
{};

TEST_P(CountedReadings, ChangeTheirSoundsTogether)
{
    const CountedCase &c = GetParam();
    const std::optional<CountedKana> kana = CountedReading(c.value, c.counter, c.afterMonth);
    // ASSERT and not EXPECT, as the next line reads through the optional.
    ASSERT_TRUE(kana.has_value()) << ToUtf8(c.counter);
    // Joining the parts leaves open where the reading is divided; CountedParts checks that.
    EXPECT_EQ(ToUtf8(kana->Number + kana->Counter), ToUtf8(c.expected));
}

// The end of the number decides the change: 21本 keeps にじゅう and changes only いち and ほん, to いっぽん,
// and 14人 ends in よにん as 4人 does. Which numbers contract depends on the counter's first sound, so
// 6 gives ろっこ but ろくさつ, and 100 gives ひゃっぽん but ひゃくてん. Changes inside the number come on top, as
// in さんびゃくえん. The flag for a month matters to 1日 but not to 1日間, which stays いちにちかん.
INSTANTIATE_TEST_SUITE_P(
    Counters, CountedReadings,
    testing::Values(
        // h-counters: a small tsu and p after 1, 6, 8, 10, 100; b or p after ん.
        CountedCase{1, U"本", false, U"いっぽん"}, CountedCase{2, U"本", false, U"にほん"},
        CountedCase{3, U"本", false, U"さんぼん"}, CountedCase{4, U"本", false, U"よんほん"},
        CountedCase{6, U"本", false, U"ろっぽん"}, CountedCase{8, U"本", false, U"はっぽん"},
        CountedCase{10, U"本", false, U"じゅっぽん"}, CountedCase{100, U"本", false, U"ひゃっぽん"},
        CountedCase{1000, U"本", false, U"せんぼん"},
        CountedCase{21, U"本", false, U"にじゅういっぽん"},
        CountedCase{std::nullopt, U"本", false, U"なんぼん"},
        CountedCase{3, U"匹", false, U"さんびき"}, CountedCase{3, U"分", false, U"さんぷん"},
        CountedCase{4, U"分", false, U"よんぷん"}, CountedCase{3, U"杯", false, U"さんばい"},
        // k-counters; 階 and 軒 voice after ん.
        CountedCase{6, U"個", false, U"ろっこ"}, CountedCase{3, U"階", false, U"さんがい"},
        CountedCase{std::nullopt, U"階", false, U"なんがい"},
        CountedCase{3, U"軒", false, U"さんげん"}, CountedCase{6, U"ヶ月", false, U"ろっかげつ"},
        CountedCase{10, U"か月", false, U"じゅっかげつ"},
        // s- and t-counters: 1, 8, 10 only.
        CountedCase{8, U"歳", false, U"はっさい"}, CountedCase{6, U"冊", false, U"ろくさつ"},
        CountedCase{1, U"週間", false, U"いっしゅうかん"},
        CountedCase{3, U"足", false, U"さんぞく"}, CountedCase{10, U"点", false, U"じゅってん"},
        CountedCase{100, U"点", false, U"ひゃくてん"},
        // Digits read otherwise before some counters.
        CountedCase{4, U"人", false, U"よにん"}, CountedCase{14, U"人", false, U"じゅうよにん"},
        CountedCase{4, U"時", false, U"よじ"}, CountedCase{7, U"時", false, U"しちじ"},
        CountedCase{9, U"時", false, U"くじ"}, CountedCase{4, U"月", false, U"しがつ"},
        CountedCase{9, U"月", false, U"くがつ"}, CountedCase{4, U"年", false, U"よねん"},
        CountedCase{4, U"円", false, U"よえん"}, CountedCase{300, U"円", false, U"さんびゃくえん"},
        CountedCase{800, U"円", false, U"はっぴゃくえん"},
        CountedCase{3000, U"人", false, U"さんぜんにん"},
        CountedCase{10000, U"円", false, U"いちまんえん"},
        // Words of their own.
        CountedCase{1, U"人", false, U"ひとり"}, CountedCase{2, U"人", false, U"ふたり"},
        CountedCase{20, U"歳", false, U"はたち"}, CountedCase{1, U"日", true, U"ついたち"},
        CountedCase{1, U"日", false, U"いちにち"}, CountedCase{2, U"日", false, U"ふつか"},
        CountedCase{14, U"日", false, U"じゅうよっか"}, CountedCase{20, U"日", false, U"はつか"},
        CountedCase{24, U"日", true, U"にじゅうよっか"},
        CountedCase{15, U"日", false, U"じゅうごにち"},
        CountedCase{365, U"日", false, U"さんびゃくろくじゅうごにち"},
        CountedCase{17, U"日", false, U"じゅうしちにち"},
        CountedCase{19, U"日", false, U"じゅうくにち"},
        CountedCase{30, U"日", false, U"さんじゅうにち"},
        CountedCase{34, U"日", false, U"さんじゅうよっか"},
        CountedCase{std::nullopt, U"日", false, U"なんにち"},
        CountedCase{2, U"日間", false, U"ふつかかん"},
        CountedCase{1, U"日間", true, U"いちにちかん"},
        CountedCase{15, U"日間", false, U"じゅうごにちかん"}));

TEST(CountedReading, WordsOfTheirOwnAreNotSplit)
{
    const std::optional<CountedKana> alone = CountedReading(2, U"日", false);
    ASSERT_TRUE(alone.has_value());
    // Nothing in ふつか belongs to 2 or to 日 alone, so a caller must not write a part of it over
    // either.
    EXPECT_TRUE(alone->Fused);
    const std::optional<CountedKana> split = CountedReading(3, U"本", false);
    ASSERT_TRUE(split.has_value());
    EXPECT_FALSE(split->Fused);
    EXPECT_EQ(split->Number, U"さん");
    EXPECT_EQ(split->Counter, U"ぼん");
}

struct PartsCase
{
    // A plain number, unlike in CountedCase: 何 has no case in this table.
    std::uint64_t value;
    const char32_t *counter;
    bool afterMonth;
    const char32_t *number; // empty: a word of its own, all of it the counter's
    const char32_t *counted;
};

class CountedParts : public testing::TestWithParam<PartsCase>
{};

// What the counter takes of the reading is what is written over it after
// digits (18日 にち).
TEST_P(CountedParts, GiveTheCounterItsOwnPart)
{
    const PartsCase &c = GetParam();
    const std::optional<CountedKana> kana = CountedReading(c.value, c.counter, c.afterMonth);
    ASSERT_TRUE(kana.has_value()) << ToUtf8(c.counter);
    // The parts are compared one by one because a sound put on the wrong side would still join to
    // the right word.
    EXPECT_EQ(ToUtf8(kana->Number), ToUtf8(c.number)) << c.value << ToUtf8(c.counter);
    EXPECT_EQ(ToUtf8(kana->Counter), ToUtf8(c.counted)) << c.value << ToUtf8(c.counter);
    // The table has no column for Fused; it follows from an empty number, which must be written as
    // an empty string and not as a null pointer.
    EXPECT_EQ(kana->Fused, std::u32string_view(c.number).empty());
}

// Special readings are not all fused: 10日 is とおか as a whole, while 14日 divides into じゅう and よっか,
// so only the end is the counter's. 1日 divides into いち and にち unless a month comes before it. With
// 日間 the fused word takes the ending along, as in みっかかん.
INSTANTIATE_TEST_SUITE_P(Counters, CountedParts,
                         testing::Values(PartsCase{3, U"人", false, U"さん", U"にん"},
                                         PartsCase{1, U"人", false, U"", U"ひとり"},
                                         PartsCase{18, U"日", false, U"じゅうはち", U"にち"},
                                         PartsCase{1, U"日", false, U"いち", U"にち"},
                                         PartsCase{1, U"日", true, U"", U"ついたち"},
                                         PartsCase{2, U"日", false, U"", U"ふつか"},
                                         PartsCase{10, U"日", false, U"", U"とおか"},
                                         PartsCase{20, U"日", false, U"", U"はつか"},
                                         PartsCase{14, U"日", false, U"じゅう", U"よっか"},
                                         PartsCase{24, U"日", true, U"にじゅう", U"よっか"},
                                         PartsCase{18, U"日間", false, U"じゅうはち", U"にちかん"},
                                         PartsCase{3, U"日間", false, U"", U"みっかかん"}));

// No value means that the counter's sound changes are not known, not that the number is wrong. The
// words' own readings are then used, as 三系 read さんけい shows in the tests of the morphemes.
TEST(CountedReading, UnknownCountersAreLeftToTheDictionary)
{
    EXPECT_FALSE(CountedReading(3, U"系", false).has_value());
}

TEST(NumberKana, ReadsNumbersOnTheirOwn)
{
    // A single thousand is せん without いち, and 6 × 100 contracts to ろっぴゃく.
    EXPECT_EQ(NumberKana(1600), U"せんろっぴゃく");
    EXPECT_EQ(NumberKana(2026), U"にせんにじゅうろく");
    EXPECT_EQ(NumberKana(8300), U"はっせんさんびゃく");
    // The value is 1 × 100000000 + 2000 × 10000; the 2000 is read as a number of its own before
    // まん, and いち is kept before おく.
    EXPECT_EQ(NumberKana(120000000), U"いちおくにせんまん");
    // One 兆 contracts いち to いっ, which おく above and まん in いちまんえん do not.
    EXPECT_EQ(NumberKana(1000000000000), U"いっちょう");
}

} // namespace
