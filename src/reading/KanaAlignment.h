// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

// A run of kanji within a word, by character index, and its reading.
struct RunReading
{
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::u32string Kana;

    bool operator==(const RunReading &) const = default;
};

// Splits the reading of a word among the runs of kanji in its written form,
// so that the kana written between and after them are not repeated above
// them: 走り去る read はしりさる gives 走 はし and 去 さ. The written kana must
// be found in the reading, in order, and each run of kanji takes at least
// one kana of it. Where several splits fit, each run takes as little as it
// can from the left.
//
// When no split fits (a reading that does not match the written kana, as ケ
// read が in 関ケ原), or the word also holds letters or digits (Ｘ線), the
// kana that both begin and end with are set aside and the rest of the
// reading goes to the one span from the first kanji (or letter) to the
// last. A word without kanji, or without a reading, gives nothing. The
// reading is taken in hiragana.
std::vector<RunReading> AlignReading(std::u32string_view written, std::u32string_view reading);

} // namespace reading
