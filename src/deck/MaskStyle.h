#pragma once

#include "deck/MaskItem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

} // namespace deck
