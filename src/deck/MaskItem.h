// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "deck/TextEncoding.h"

namespace deck {

// A bracket pair of double-byte characters, each held with its lead byte in
// the high byte (「 is 0x8175).
struct BracketPair
{
    std::uint16_t Opening;
    std::uint16_t Closing;
};

// Indexed by the Demilita setting: 「」 ［］ （） ｛｝ ＜＞.
inline constexpr std::array<BracketPair, 5> BracketPairs{{
    {0x8175, 0x8176},
    {0x816D, 0x816E},
    {0x8169, 0x816A},
    {0x816F, 0x8170},
    {0x8183, 0x8184},
}};

// Indexed by the Mask setting: □ ■ ○ ● ☆ ★ ◇ ◆.
inline constexpr std::array<std::uint16_t, 8> MaskSymbols{
    0x81A0, 0x81A1, 0x819B, 0x819C, 0x8199, 0x819A, 0x819E, 0x819F,
};

// The entries for a Demilita and a Mask value. A value outside its table (a
// hand-edited setting) gives the first entry, the default, so that no value
// ever reads outside the tables.
constexpr BracketPair BracketPairAt(int demilita)
{
    const bool inTable = demilita >= 0 && static_cast<std::size_t>(demilita) < BracketPairs.size();
    return BracketPairs[inTable ? static_cast<std::size_t>(demilita) : 0];
}

constexpr std::uint16_t MaskSymbolAt(int mask)
{
    const bool inTable = mask >= 0 && static_cast<std::size_t>(mask) < MaskSymbols.size();
    return MaskSymbols[inTable ? static_cast<std::size_t>(mask) : 0];
}

struct MaskedItem
{
    std::string Masked;
    std::string Original;
};

// Cuts raw at every character of the pair (opening and closing alike, on
// character boundaries only) into non-empty pieces and hides every second
// piece: the even ones when the line begins with a bracket, else the odd ones.
// A hidden piece becomes one mask symbol per two bytes and a space for an odd
// last byte. Original is every piece joined, without the bracket characters.
// A last piece that is nothing but a lone trailing lead byte is dropped.
MaskedItem MaskItem(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol);

// The same for a line in the given encoding. A UTF-8 line is cut at the same
// characters, taken from the pair in UTF-8, and a hidden piece becomes one
// mask symbol (in UTF-8) for every two columns of its display width and a
// space for an odd last column (DisplayColumns), so a piece masks alike in
// both encodings. Every line that is not read as UTF-8 (ReadsAsUtf8) is
// masked as Shift-JIS.
MaskedItem MaskItem(std::string_view raw, LineEncoding encoding, BracketPair pair,
                    std::uint16_t maskSymbol);

// The Unicode code point of one of the double-byte characters of BracketPairs
// and MaskSymbols; U+FFFD for any other code.
char32_t BracketOrMaskCodePoint(std::uint16_t shiftJisCode);

// Visits the pieces MaskItem cuts a line of the given encoding into, left to
// right, each with whether it is hidden.
using PieceVisitor = std::function<void(std::string_view piece, bool hidden)>;
void ForEachPiece(std::string_view raw, LineEncoding encoding, BracketPair pair,
                  const PieceVisitor &visit);

// Appends the fill MaskItem gives a hidden piece of a line of the given
// encoding: one symbol for every two bytes (Shift-JIS) or two columns
// (UTF-8), a space for an odd last one.
void AppendFill(std::string &out, std::string_view piece, LineEncoding encoding,
                std::uint16_t maskSymbol);

// Appends one mask symbol in the given encoding.
void AppendMaskSymbol(std::string &out, LineEncoding encoding, std::uint16_t maskSymbol);

} // namespace deck
