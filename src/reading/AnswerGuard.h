// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingAnalyser.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace reading {

// Leaves out the readings that could tell a hidden answer. A deck that asks
// how a word is read shows the word and hides its reading
// (紫陽花は「あじさい」と読む): the reading above 紫陽花 would be the answer.
// Which reading would give it away cannot be told without looking at the
// hidden piece, and whatever is left out for that reason would tell of the
// piece in turn (a bare 橋 beside a hidden はし, and はし over it beside a
// hidden さじ). So every reading of a line waits while a piece of that line
// is covered, whatever the piece holds; lines without a covered piece keep
// theirs. The hidden pieces themselves are never looked at: the card
// looks the same for every hidden piece behind the same mask.
//
// shown: the text on the card (UTF-8), its lines ending with LF, each
// covered piece as its mask; readings: the readings of its runs;
// coveredAt: where each covered piece's mask begins (byte offsets).
std::vector<KanjiReading> WithoutHiddenAnswers(std::string_view shown,
                                               std::vector<KanjiReading> readings,
                                               const std::vector<std::size_t> &coveredAt);

} // namespace reading
