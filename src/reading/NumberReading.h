// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reading {

// Numbers and the counters after them change their sounds together: 一本 is
// いっぽん, 三本 さんぼん, 六分 ろっぷん, 三階 さんがい, and some are words of
// their own: 一人 ひとり, 二日 ふつか, 二十歳 はたち. The dictionary reads the
// number and the counter apart (いち, ほん); these rules read them as one.

// The value of a numeral in kanji, positional (二〇二六) or with units
// (三百, 二千二十六, 一億), or in digits (1600, １６００). None for anything
// else, and for values of 10^16 and more.
std::optional<std::uint64_t> NumeralValue(std::u32string_view numeral);

// True when every character is a kanji numeral (〇 一 … 九 十 百 千 万 億 兆).
bool IsKanjiNumeral(std::u32string_view numeral);

// How a number is read on its own: 三百 さんびゃく, 1600 せんろっぴゃく.
std::u32string NumberKana(std::uint64_t value);

// How a number and a counter are read together.
struct CountedKana
{
    std::u32string Number;  // the number's part (いっ of いっぽん); empty when Fused
    std::u32string Counter; // the counter's part (ぽん), or the whole word when Fused
    bool Fused = false;     // a word of its own (ひとり, ふつか), not to be split
};

// The reading of value counted with counter (本, 人, ヶ月, …), or of 何
// (value none: なんぼん, なんにち). afterMonth: the number follows 月, as
// the day in 四月一日 (ついたち) does. None when the counter is not one of
// those whose sound changes are known; the dictionary's reading then stands.
std::optional<CountedKana> CountedReading(std::optional<std::uint64_t> value,
                                          std::u32string_view counter, bool afterMonth);

} // namespace reading
