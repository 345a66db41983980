#include "deck/MaskStyle.h"

namespace deck {

std::size_t HiddenPieceCount(std::string_view raw, BracketPair pair, LineEncoding encoding)
{
    std::size_t hidden = 0;
    ForEachPiece(raw, encoding, pair, [&hidden](std::string_view, bool isHidden) {
        if (isHidden)
            ++hidden;
    });
    return hidden;
}

std::string MaskItemUncovering(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol,
                               MaskWidth width, std::size_t uncovered, LineEncoding encoding)
{
    std::string masked;
    masked.reserve(raw.size() + 1);
    std::size_t hiddenSoFar = 0;
    ForEachPiece(raw, encoding, pair, [&](std::string_view piece, bool hidden) {
        if (!hidden || hiddenSoFar++ < uncovered) {
            masked.append(piece);
        } else if (width == MaskWidth::Fixed) {
            for (std::size_t i = 0; i < FixedMaskSymbols; ++i) {
                AppendMaskSymbol(masked, encoding, maskSymbol);
            }
        } else {
            AppendFill(masked, piece, encoding, maskSymbol);
        }
    });
    return masked;
}

} // namespace deck
