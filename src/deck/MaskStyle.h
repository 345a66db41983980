// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/MaskItem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace deck {

// How wide a hidden piece is drawn (the MaskWidth setting).
enum class MaskWidth
{
    PerTwoBytes = 0, // one symbol for every two bytes of the piece
    Fixed = 1,       // FixedMaskSymbols symbols, whatever the piece's length
};

inline constexpr std::size_t FixedMaskSymbols = 3;

// The MaskWidth of a stored value; anything unknown is the first.
constexpr MaskWidth MaskWidthAt(int value)
{
    return value == 1 ? MaskWidth::Fixed : MaskWidth::PerTwoBytes;
}

// The number of pieces MaskItem hides in raw, a line of the given encoding.
std::size_t HiddenPieceCount(std::string_view raw, BracketPair pair,
                             LineEncoding encoding = LineEncoding::ShiftJis);

// The item as MaskItem masks it, with the width of the fill chosen and the
// first `uncovered` hidden pieces shown as they are, left to right. With
// every hidden piece uncovered it is MaskItem's Original.
std::string MaskItemUncovering(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol,
                               MaskWidth width, std::size_t uncovered,
                               LineEncoding encoding = LineEncoding::ShiftJis);

// What a piece of the item on show is.
enum class ShownKind
{
    Plain,     // shown as the deck has it: text outside the brackets, or the brackets
    Uncovered, // a hidden piece shown: uncovered, or the whole line shown as it is
    Covered,   // a hidden piece behind its mask
};

struct ShownPiece
{
    std::string Bytes; // what is shown: the piece, or its mask
    ShownKind Kind;
    std::string_view Hidden; // a covered piece's own bytes (a view into the item)
};

// Every uncovered piece of an item: with it, MaskItemUncovering gives Original.
inline constexpr std::size_t AllUncovered = static_cast<std::size_t>(-1);

// The item as the card shows it, piece by piece, left to right: joined, the
// pieces are MaskItemUncovering's text. asItIs: the line as it is, bracket
// characters and all, its hidden pieces shown (the display mode that masks
// nothing); the bracket characters are then plain pieces of their own.
std::vector<ShownPiece> ShownPieces(std::string_view raw, BracketPair pair,
                                    std::uint16_t maskSymbol, MaskWidth width,
                                    std::size_t uncovered, LineEncoding encoding,
                                    bool asItIs = false);

} // namespace deck
