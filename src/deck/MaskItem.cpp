// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/MaskItem.h"

#include "deck/DisplayWidth.h"
#include "deck/ShiftJis.h"
#include "deck/Utf8.h"

#include <utility>

namespace deck {

namespace {

// How the masking sees the characters of a line in one encoding: the length
// and code of the character at an index, and the fill of a hidden piece.
struct ShiftJisCharacters
{
    std::uint16_t opening;
    std::uint16_t closing;
    std::uint16_t maskSymbol;

    // A lead byte and the byte after it form one character; a lone lead byte
    // at the very end forms none and counts as a byte of its own.
    std::pair<std::size_t, char32_t> At(std::string_view raw, std::size_t i) const
    {
        const auto lead = static_cast<unsigned char>(raw[i]);
        if (!IsLeadByte(lead) || i + 1 == raw.size()) {
            return {1, lead};
        }
        return {2, static_cast<char32_t>(lead << 8 | static_cast<unsigned char>(raw[i + 1]))};
    }

    // Two bytes at a time, without regard to character boundaries, become
    // one symbol; an odd last byte becomes a space.
    void Fill(std::string &out, std::string_view piece) const
    {
        for (std::size_t i = 0; i + 1 < piece.size(); i += 2) {
            out.push_back(static_cast<char>(maskSymbol >> 8));
            out.push_back(static_cast<char>(maskSymbol & 0xFF));
        }
        if (piece.size() % 2 != 0) {
            out.push_back(' ');
        }
    }

    // A last piece that is nothing but a lone lead byte forms no character
    // and is dropped.
    bool DropsLastPiece(std::string_view piece) const
    {
        return piece.size() == 1 && IsLeadByte(static_cast<unsigned char>(piece.front()));
    }
};

struct Utf8Characters
{
    char32_t opening;
    char32_t closing;
    char32_t maskSymbol;

    // A byte that begins no well-formed sequence counts as a character of
    // its own that matches nothing (a code past the last code point).
    std::pair<std::size_t, char32_t> At(std::string_view raw, std::size_t i) const
    {
        const std::size_t length = Utf8SequenceLength(raw, i);
        if (length == 0) {
            return {1, 0x110000};
        }
        return {length, DecodeUtf8(raw, i, length)};
    }

    void Fill(std::string &out, std::string_view piece) const
    {
        int columns = 0;
        for (std::size_t i = 0; i < piece.size();) {
            const auto [length, c] = At(piece, i);
            columns += DisplayColumns(c);
            i += length;
        }
        for (int i = 0; i + 1 < columns; i += 2) {
            AppendUtf8(out, maskSymbol);
        }
        if (columns % 2 != 0) {
            out.push_back(' ');
        }
    }

    bool DropsLastPiece(std::string_view) const { return false; }
};

// Walks the item once, character by character, and hands every piece to
// visit as soon as the separator (or the end) behind it is found. A piece is
// hidden when its number has the parity chosen by the item's first character.
template<typename Characters, typename Visit>
void WalkPieces(std::string_view raw, const Characters &characters, Visit &&visit)
{
    bool beginsWithBracket = false;
    std::size_t pieceNumber = 0;
    const auto emit = [&](std::string_view piece) {
        if (piece.empty()) {
            return; // adjacent separators, or one at either end: no piece
        }
        visit(piece, (pieceNumber % 2 == 0) == beginsWithBracket);
        ++pieceNumber;
    };

    std::size_t pieceBegin = 0;
    std::size_t i = 0;
    while (i < raw.size()) {
        const auto [length, code] = characters.At(raw, i);
        if (code == characters.opening || code == characters.closing) {
            if (i == 0) {
                beginsWithBracket = true;
            }
            emit(raw.substr(pieceBegin, i - pieceBegin));
            pieceBegin = i + length;
        }
        i += length;
    }
    const std::string_view last = raw.substr(pieceBegin);
    if (!characters.DropsLastPiece(last)) {
        emit(last);
    }
}

template<typename Characters>
MaskedItem MaskPieces(std::string_view raw, const Characters &characters)
{
    MaskedItem result;
    result.Masked.reserve(raw.size() + 1);
    result.Original.reserve(raw.size());
    WalkPieces(raw, characters, [&](std::string_view piece, bool hidden) {
        result.Original.append(piece);
        if (hidden) {
            characters.Fill(result.Masked, piece);
        } else {
            result.Masked.append(piece);
        }
    });
    return result;
}

ShiftJisCharacters ShiftJisOf(BracketPair pair, std::uint16_t maskSymbol)
{
    return {pair.Opening, pair.Closing, maskSymbol};
}

Utf8Characters Utf8Of(BracketPair pair, std::uint16_t maskSymbol)
{
    return {BracketOrMaskCodePoint(pair.Opening), BracketOrMaskCodePoint(pair.Closing),
            BracketOrMaskCodePoint(maskSymbol)};
}

} // namespace

MaskedItem MaskItem(std::string_view raw, BracketPair pair, std::uint16_t maskSymbol)
{
    return MaskPieces(raw, ShiftJisOf(pair, maskSymbol));
}

MaskedItem MaskItem(std::string_view raw, LineEncoding encoding, BracketPair pair,
                    std::uint16_t maskSymbol)
{
    if (!ReadsAsUtf8(encoding)) {
        return MaskItem(raw, pair, maskSymbol);
    }
    return MaskPieces(raw, Utf8Of(pair, maskSymbol));
}

void ForEachPiece(std::string_view raw, LineEncoding encoding, BracketPair pair,
                  const PieceVisitor &visit)
{
    if (ReadsAsUtf8(encoding)) {
        WalkPieces(raw, Utf8Of(pair, 0), visit);
    } else {
        WalkPieces(raw, ShiftJisOf(pair, 0), visit);
    }
}

void AppendFill(std::string &out, std::string_view piece, LineEncoding encoding,
                std::uint16_t maskSymbol)
{
    if (ReadsAsUtf8(encoding)) {
        Utf8Of({}, maskSymbol).Fill(out, piece);
    } else {
        ShiftJisOf({}, maskSymbol).Fill(out, piece);
    }
}

void AppendMaskSymbol(std::string &out, LineEncoding encoding, std::uint16_t maskSymbol)
{
    if (ReadsAsUtf8(encoding)) {
        AppendUtf8(out, BracketOrMaskCodePoint(maskSymbol));
    } else {
        out.push_back(static_cast<char>(maskSymbol >> 8));
        out.push_back(static_cast<char>(maskSymbol & 0xFF));
    }
}

char32_t BracketOrMaskCodePoint(std::uint16_t shiftJisCode)
{
    // Code page 932 for the characters of the two tables.
    constexpr std::pair<std::uint16_t, char32_t> Table[] = {
        {0x8175, U'「'}, {0x8176, U'」'}, {0x816D, U'［'}, {0x816E, U'］'}, {0x8169, U'（'},
        {0x816A, U'）'}, {0x816F, U'｛'}, {0x8170, U'｝'}, {0x8183, U'＜'}, {0x8184, U'＞'},
        {0x81A0, U'□'},  {0x81A1, U'■'},  {0x819B, U'○'},  {0x819C, U'●'},  {0x8199, U'☆'},
        {0x819A, U'★'},  {0x819E, U'◇'},  {0x819F, U'◆'},
    };
    for (const auto &[code, codePoint] : Table) {
        if (code == shiftJisCode) {
            return codePoint;
        }
    }
    return 0xFFFD;
}

} // namespace deck
