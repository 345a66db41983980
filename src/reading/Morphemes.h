// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingAnalyser.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

// One word of a text as the morphological analyser cut it.
struct Morpheme
{
    std::size_t Begin = 0; // byte offsets in the UTF-8 text
    std::size_t End = 0;
    std::u32string Reading; // as the dictionary gives it (katakana); empty when unknown
    bool Numeral = false;   // a number: 三, 百, 1600
    bool Counter = false;   // a counter after a number: 本, 人, ヶ月
};

// The readings of the kanji runs of text, from its words left to right:
// each word's reading in hiragana is split among its runs of kanji so that
// its kana are not repeated (KanaAlignment), and a number with the counter
// after it is read as one (NumberReading). An iteration mark (々) cut off
// as a word of its own joins the run of the kanji it repeats. Words whose
// reading is unknown, or given as a mark (々, 〆) rather than kana, give
// nothing.
std::vector<KanjiReading> ReadingsOfMorphemes(std::string_view text,
                                              const std::vector<Morpheme> &morphemes);

} // namespace reading
