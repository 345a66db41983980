#pragma once

namespace deck {

// Decks are Shift-JIS bytes. A lead byte forms one character with the byte
// after it; every other byte is a character of its own. A lead byte that is
// the last byte of a text forms no character with anything.
constexpr bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace deck
