// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace deck {

// Decks are Shift-JIS bytes. A lead byte forms one character with the byte
// after it; every other byte is a character of its own. A lead byte that is
// the last byte of a text forms no character with anything.
constexpr bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The bytes that may follow a lead byte in code page 932.
constexpr bool IsTrailByte(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// A character of one byte: ASCII or half-width katakana (0xA1 to 0xDF).
constexpr bool IsSingleByteCharacter(unsigned char b)
{
    return b < 0x80 || (b >= 0xA1 && b <= 0xDF);
}

} // namespace deck
