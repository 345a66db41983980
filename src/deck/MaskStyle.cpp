// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/MaskStyle.h"

namespace deck {

std::size_t HiddenPieceCount(std::string_view raw, BracketPair pair, LineEncoding encoding)
{
    std::size_t hidden = 0;
    // Empty brackets give no piece, so 「」 counts 0.
    ForEachPiece(raw, encoding, pair, [&hidden](std::string_view, bool isHidden) {
        if (isHidden)
            ++hidden;
    });
    return hidden;
}

std::vector<ShownPiece> ShownPieces(std::string_view raw, BracketPair pair,
                                    std::uint16_t maskSymbol, MaskWidth width,
                                    std::size_t uncovered, LineEncoding encoding, bool asItIs)
{
    std::vector<ShownPiece> pieces;
    std::size_t hiddenSoFar = 0;
    std::size_t end = 0; // of the last piece, in raw
    const auto plain = [&](std::string_view bytes) {
        if (!bytes.empty())
            pieces.push_back({std::string(bytes), ShownKind::Plain, {}});
    };
    ForEachPiece(raw, encoding, pair, [&](std::string_view piece, bool hidden) {
        // The visited piece is a view into raw, so the pointer difference is its byte offset.
        const auto begin = static_cast<std::size_t>(piece.data() - raw.data());
        // Adjacent brackets, as in 」「, come out as one plain piece.
        if (asItIs)
            plain(raw.substr(end, begin - end)); // the bracket characters before it
        end = begin + piece.size();
        // With uncovered 1, the first hidden piece tests 0 < 1 and is shown; the second tests 1 <
        // 1 and is covered.
        if (!hidden) {
            plain(piece);
        } else if (asItIs || hiddenSoFar++ < uncovered) {
            pieces.push_back({std::string(piece), ShownKind::Uncovered, {}});
        } else {
            // Hidden points into raw, so raw's bytes must outlive the returned pieces.
            ShownPiece covered{{}, ShownKind::Covered, piece};
            if (width == MaskWidth::Fixed) {
                for (std::size_t i = 0; i < FixedMaskSymbols; ++i)
                    AppendMaskSymbol(covered.Bytes, encoding, maskSymbol);
            } else {
                AppendFill(covered.Bytes, piece, encoding, maskSymbol);
            }
            pieces.push_back(std::move(covered));
        }
    });
    // No piece follows a bracket that ends the line, and the Shift-JIS walk drops a lone last lead
    // byte, so what is left is added here.
    if (asItIs)
        plain(raw.substr(end));
    return pieces;
}

std::string MaskItemUncovering(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol,
                               MaskWidth width, std::size_t uncovered, LineEncoding encoding)
{
    std::string masked;
    // A starting size only: under Fixed, a one-byte Shift-JIS piece becomes six bytes, and the
    // string grows as needed.
    masked.reserve(raw.size() + 1);
    for (const ShownPiece &piece : ShownPieces(raw, pair, maskSymbol, width, uncovered, encoding))
        masked += piece.Bytes;
    return masked;
}

} // namespace deck
