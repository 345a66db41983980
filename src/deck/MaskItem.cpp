#include "deck/MaskItem.h"

#include "deck/ShiftJis.h"

namespace deck {

namespace {

// A piece of the item between two separators: [begin, end) of the item.
struct Piece
{
    std::size_t begin;
    std::size_t end;
};

} // namespace

void AppendFill(std::string &out, std::string_view piece, std::uint16_t maskSymbol)
{
    const char high = static_cast<char>(maskSymbol >> 8);
    const char low = static_cast<char>(maskSymbol & 0xFF);
    for (std::size_t i = 0; i + 1 < piece.size(); i += 2) {
        out.push_back(high);
        out.push_back(low);
    }
    if (piece.size() % 2 != 0) {
        out.push_back(' ');
    }
}

MaskedItem MaskItem(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol)
{
    MaskedItem result;
    result.Masked.reserve(raw.size() + 1);
    result.Original.reserve(raw.size());
    ForEachPiece(raw, pair, [&](std::string_view text, bool hidden) {
        result.Original.append(text);
        if (hidden) {
            AppendFill(result.Masked, text, maskSymbol);
        } else {
            result.Masked.append(text);
        }
    });
    return result;
}

void ForEachPiece(std::string_view raw, BracketPair pair, const PieceVisitor &visit)
{
    const auto isSeparator = [pair](std::uint16_t code) {
        return code == pair.Opening || code == pair.Closing;
    };

    // Walks the item once, character by character, and emits every piece as
    // soon as the separator (or the end) behind it is found. A piece is hidden
    // when its number has the parity chosen by the item's first character.
    bool beginsWithBracket = false;
    std::size_t pieceNumber = 0;
    std::size_t pieceBegin = 0;
    const auto emit = [&](Piece piece) {
        if (piece.begin == piece.end) {
            return; // adjacent separators, or one at either end: no piece
        }
        const std::string_view text = raw.substr(piece.begin, piece.end - piece.begin);
        visit(text, (pieceNumber % 2 == 0) == beginsWithBracket);
        ++pieceNumber;
    };

    std::size_t i = 0;
    while (i < raw.size()) {
        const auto lead = static_cast<unsigned char>(raw[i]);
        if (!IsLeadByte(lead) || i + 1 == raw.size()) {
            ++i; // single-byte character, or a lone lead byte at the very end
            continue;
        }
        const auto code =
            static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(raw[i + 1]));
        if (isSeparator(code)) {
            if (i == 0) {
                beginsWithBracket = true;
            }
            emit({pieceBegin, i});
            pieceBegin = i + 2;
        }
        i += 2;
    }

    // A last piece that is nothing but a lone lead byte forms no character
    // and is dropped.
    const bool loneLeadByte =
        raw.size() - pieceBegin == 1 && IsLeadByte(static_cast<unsigned char>(raw[pieceBegin]));
    if (!loneLeadByte) {
        emit({pieceBegin, raw.size()});
    }
}

} // namespace deck
