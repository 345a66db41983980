// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingAnalyser.h"

#include <string>
#include <string_view>
#include <vector>

namespace reading {

// Leaves out the readings that would tell a hidden answer. A deck that asks
// how a word is read shows the word and hides its reading
// (紫陽花は「あじさい」と読む): the reading above 紫陽花 would be the answer.
// Every reading is left out that, with the text around it read as it
// sounds, spells some run of two or more kana of a hidden piece
// (紫陽花は reads あじさいは, which holds あじさい).
//
// shown: the text on the card (UTF-8); readings: the readings of its runs,
// left to right; hidden: the hidden pieces still covered (UTF-8).
std::vector<KanjiReading> WithoutHiddenAnswers(std::string_view shown,
                                               std::vector<KanjiReading> readings,
                                               const std::vector<std::string> &hidden);

} // namespace reading
