// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace deck {

// How the bytes of one deck line are to be read.
enum class LineEncoding : std::uint8_t
{
    Ascii,    // only bytes below 0x80: the same text in either encoding
    ShiftJis, // code page 932
    Utf8,     // UTF-8
    // Well formed in neither: shown with replacement characters, and read
    // (decoded and masked) in the encoding the deck leans to.
    UndecodableShiftJis,
    UndecodableUtf8,
};

// True for the lines that are read as UTF-8.
constexpr bool ReadsAsUtf8(LineEncoding encoding)
{
    return encoding == LineEncoding::Utf8 || encoding == LineEncoding::UndecodableUtf8;
}

// The encoding a deck leans to, for the few lines that read well both ways.
enum class DeckEncoding : std::uint8_t
{
    ShiftJis,
    Utf8,
};

// Which encoding a deck line is read in. The decision is made for every line
// on its own bytes, so a check file that holds items of both encodings (and
// run headers in Shift-JIS) shows every line correctly, and a deck whose first
// lines are plain ASCII needs no guess. In order:
//
//   1. Only bytes below 0x80: Ascii (identical in both encodings).
//   2. Well-formed UTF-8 with a sequence of three or four bytes: UTF-8.
//      Japanese in UTF-8 is made of such sequences (kana, kanji and the
//      full-width brackets are all three bytes). Shift-JIS text almost never
//      forms them: every kana and level-1 kanji begins with a byte 0x81-0x9F,
//      which UTF-8 forbids as a first byte.
//   3. Well-formed in both, with only two-byte UTF-8 sequences: the deck's
//      lean decides (see DeckEncoding). This is the trap of a short line of
//      half-width katakana in Shift-JIS (ﾃｽ is C3 BD, also UTF-8 for ý).
//   4. Well-formed in only one of them: that one.
//   5. Well-formed in neither: undecodable. The line is still an item; it is
//      shown with replacement characters, and decoded and masked in the
//      encoding the deck leans to. A UTF-8 line with one bad byte in a UTF-8
//      deck so keeps its characters and its masks; taken as Shift-JIS it
//      would show as other characters, its brackets not found.
//
// The deck's lean is UTF-8 when the deck begins with a UTF-8 byte-order mark,
// or when, among the first 32 lines in the first 64 KiB that speak for one
// encoding (by 2, or by 4), more are UTF-8 than Shift-JIS; the run headers of a
// check file ("----- " and the date in Shift-JIS) are not counted, as they
// are Shift-JIS whatever the items are. Otherwise, and for a
// deck of plain ASCII, it is Shift-JIS. Looking at a fixed amount of the
// deck's head keeps opening constant-time.
//
// Shift-JIS is well formed when every byte 0x81-0x9F or 0xE0-0xFC is followed
// by a byte 0x40-0x7E or 0x80-0xFC, and every other byte is below 0x80 or in
// 0xA1-0xDF. A lone lead byte at the very end is tolerated: a line cut after
// 999 bytes may end so. With cutShort, a UTF-8 sequence cut short by the end
// of bytes is tolerated as well (the head of a line longer than 999 bytes).
LineEncoding ClassifyLine(std::string_view bytes, DeckEncoding lean, bool cutShort = false);

// How much of a deck's head its lean is taken from.
inline constexpr std::size_t DeckHeadLength = 64 * 1024;

// The lean of a deck from its first bytes (at most DeckHeadLength are looked at).
DeckEncoding DeckEncodingOf(std::string_view head);
// The lean of a deck from the front of its head, where the whole lines there
// decide it as DeckEncodingOf would decide it from the whole head; none
// where the rest of the head may be needed. Opening a deck so reads no more
// of it than its first lines, as a small deck's.
std::optional<DeckEncoding> DeckEncodingOfFront(std::string_view front);

} // namespace deck
