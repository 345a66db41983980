// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

// One run of kanji in a text and how it is read.
struct KanjiReading
{
    std::size_t Begin = 0; // byte offsets of the run in the UTF-8 text
    std::size_t End = 0;
    std::string Kana; // the reading in hiragana, UTF-8

    bool operator==(const KanjiReading &) const = default;
};

// Tells how the kanji of a text are read. The card asks it for the readings
// of the text it shows; how they are found is the analyser's business.
class ReadingAnalyser
{
public:
    virtual ~ReadingAnalyser() = default;

    // The readings of the runs of kanji in a UTF-8 text, left to right and
    // not overlapping. A run that cannot be read is left out; words written
    // in kana get none.
    virtual std::vector<KanjiReading> ReadingsOf(std::string_view utf8) = 0;
};

} // namespace reading
