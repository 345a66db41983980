// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// What a field held that a deck line cannot: counted for the summary.
struct LeftOut
{
    int Sounds = 0; // [sound:...]
    int Images = 0; // <img ...>
};

// The text of a field of the other program's notes, which is HTML: line
// breaks and blocks become spaces, entities are decoded, tags are dropped,
// sounds and images are left out (and counted), a reading written after a
// word in brackets (日本語[にほんご]) is dropped with the space that opens the
// word, runs of white space become one space, and the text is trimmed. The
// deck's own brackets 「」 in the text become 『』, so that they hide nothing.
std::string FieldText(std::string_view html, LeftOut &leftOut);

// The deletion numbers of a field ({{c1::text}}, {{c2::text::hint}}), each
// once, in ascending order.
std::vector<int> ClozeNumbers(std::string_view field);

// The deck lines of a cloze field, one a deletion number in ascending
// order: that number's deletions between 「」, the others shown, hints left
// out.
struct ClozeLine
{
    int Number = 0;
    std::string Text;
};
std::vector<ClozeLine> ClozeLines(std::string_view field, LeftOut &leftOut);

// The deck line of any other note: its first field shown and its second
// hidden, "front 「back」".
std::string FrontBackLine(std::string_view front, std::string_view back);

// Why a line cannot be a deck item; Fits when it can.
enum class LineProblem
{
    Fits,
    TooLong,      // over 999 bytes: the deck would read it as two items
    NothingHidden // no word between the brackets
};
LineProblem CheckLine(std::string_view line);

// The longest item of a deck, in bytes.
inline constexpr std::size_t MaximumLineBytes = 999;

} // namespace exchange
