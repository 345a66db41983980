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

// The pitch accent of one word of a text, as the dictionary gives it.
struct WordAccent
{
    std::size_t Begin = 0; // byte offsets of the word in the UTF-8 text
    std::size_t End = 0;
    int Type = 0;  // the mora after which the pitch falls; 0: it never falls (heiban)
    int Morae = 0; // the word's morae

    bool operator==(const WordAccent &) const = default;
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

    // The pitch accent of the words of a UTF-8 text that the accent
    // dictionary knows, left to right; none from an analyser without one.
    virtual std::vector<WordAccent> AccentsOf(std::string_view /*utf8*/) { return {}; }
};

} // namespace reading
