// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The characters of code page 932, as Qt's windows-31j decoder reads them,
// written into src/deck/ShiftJisTables.cpp by tools/shift-jis-tables. A lead
// byte (deck::IsLeadByte) and a trail byte (deck::IsTrailByte) read as one
// character of PairCharacters; every other byte reads as one character of
// SingleByteCharacters.
namespace shiftjis {

// A trail byte's column in a row of PairCharacters.
constexpr int TrailCount = 188;
constexpr int TrailColumn(unsigned char trail)
{
    return trail < 0x80 ? trail - 0x40 : trail - 0x41;
}

// The row of PairCharacters of each lead byte; NoRow for the other bytes.
// Lead bytes whose pairs read alike share a row.
constexpr std::uint8_t NoRow = 0xFF;
extern const std::uint8_t LeadByteRows[256];

// The character of each lead and trail byte; U+FFFD where none is assigned.
extern const char16_t PairCharacters[][TrailCount];

// The character of each byte that is no lead byte (lead bytes hold U+0000).
extern const char16_t SingleByteCharacters[256];

// The character a lead byte reads as when the byte after it is no trail byte;
// that byte then reads as a character of its own.
extern const char16_t LeadByteWithoutTrail;

} // namespace shiftjis
