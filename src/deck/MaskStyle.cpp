#include "deck/MaskStyle.h"

namespace deck {

std::size_t HiddenPieceCount(std::string_view raw, BracketPair pair)
{
    std::size_t hidden = 0;
    ForEachPiece(raw, pair, [&hidden](std::string_view, bool isHidden) {
        if (isHidden)
            ++hidden;
    });
    return hidden;
}

std::string MaskItemUncovering(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol,
                               MaskWidth width, std::size_t uncovered)
{
    std::string masked;
    masked.reserve(raw.size() + 1);
    std::size_t hiddenSoFar = 0;
    ForEachPiece(raw, pair, [&](std::string_view piece, bool hidden) {
        if (!hidden || hiddenSoFar++ < uncovered) {
            masked.append(piece);
        } else if (width == MaskWidth::Fixed) {
            for (std::size_t i = 0; i < FixedMaskSymbols; ++i) {
                masked.push_back(static_cast<char>(maskSymbol >> 8));
                masked.push_back(static_cast<char>(maskSymbol & 0xFF));
            }
        } else {
            AppendFill(masked, piece, maskSymbol);
        }
    });
    return masked;
}

} // namespace deck
