// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/Morphemes.h"

#include <functional>
#include <string_view>
#include <vector>

namespace reading {

// Cuts a text into words with their readings: the morphological analyser.
using WordCutter = std::function<std::vector<Morpheme>(std::string_view)>;

// A word the analyser does not know may lose its iteration mark: 今後益々 is
// cut 今後, 益 (えき) and 々 (a mark, read 々). Where a 々 stands alone after
// one kanji, the two are read again as one word: first as written (益々 on
// its own is ますます), then with the kanji written twice in the sentence
// (昏昏と, 精精), which the dictionary may hold where it holds no 々. The
// word found takes the place of the words it covers when it begins with the
// kanji, covers the mark, ends where a word of the text ends and has a
// reading in kana. Marks that are still alone are left to
// ReadingsOfMorphemes.
void ReadIterationMarksAgain(std::string_view text, std::vector<Morpheme> &words,
                             const WordCutter &cut);

} // namespace reading
