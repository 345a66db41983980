// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/TextEncoding.h"

#include "deck/ShiftJis.h"
#include "deck/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace deck {

namespace {

// Enough lines that speak for one encoding to decide.
constexpr int DecidingLines = 32;

// Check files hold a run header in Shift-JIS in front of the items of every
// run, whatever the encoding of the items: it tells nothing about them.
constexpr std::string_view RunHeaderStart = "----- ";

struct Utf8Reading
{
    bool wellFormed = true;
    bool longSequence = false; // a sequence of three or four bytes
};

Utf8Reading ReadAsUtf8(std::string_view bytes, bool cutShort)
{
    Utf8Reading reading;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            // Tolerated only as the start of a sequence the end cut short.
            reading.wellFormed = cutShort && IsCutUtf8Sequence(bytes, i);
            return reading;
        }
        reading.longSequence = reading.longSequence || length >= 3;
        i += length;
    }
    return reading;
}

bool IsWellFormedShiftJis(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (IsLeadByte(b)) {
            if (i + 1 == bytes.size()) {
                return true; // a lone lead byte at the very end
            }
            if (!IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                return false;
            }
            i += 2;
        } else if (IsSingleByteCharacter(b)) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

std::size_t FirstNonAscii(std::string_view bytes)
{
    const auto it = std::find_if(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return static_cast<std::size_t>(it - bytes.begin());
}

// What a line's bytes say, before the deck's lean is asked.
enum class Evidence
{
    Ascii,
    Utf8,     // UTF-8 by its own bytes
    ShiftJis, // Shift-JIS by its own bytes
    Either,   // well formed both ways, with two-byte UTF-8 sequences only
    Neither,
};

Evidence EvidenceOf(std::string_view bytes, bool cutShort)
{
    // Everything in front of the first byte >= 0x80 is a single-byte
    // character in both encodings.
    const std::size_t first = FirstNonAscii(bytes);
    if (first == bytes.size()) {
        return Evidence::Ascii;
    }
    const std::string_view rest = bytes.substr(first);
    const Utf8Reading utf8 = ReadAsUtf8(rest, cutShort);
    if (utf8.wellFormed && utf8.longSequence) {
        return Evidence::Utf8;
    }
    const bool shiftJis = IsWellFormedShiftJis(rest);
    if (utf8.wellFormed) {
        return shiftJis ? Evidence::Either : Evidence::Utf8;
    }
    return shiftJis ? Evidence::ShiftJis : Evidence::Neither;
}

} // namespace

LineEncoding ClassifyLine(std::string_view bytes, DeckEncoding lean, bool cutShort)
{
    switch (EvidenceOf(bytes, cutShort)) {
    case Evidence::Ascii:
        return LineEncoding::Ascii;
    case Evidence::Utf8:
        return LineEncoding::Utf8;
    case Evidence::ShiftJis:
        return LineEncoding::ShiftJis;
    case Evidence::Either:
        return lean == DeckEncoding::Utf8 ? LineEncoding::Utf8 : LineEncoding::ShiftJis;
    case Evidence::Neither:
        break;
    }
    return lean == DeckEncoding::Utf8 ? LineEncoding::UndecodableUtf8
                                      : LineEncoding::UndecodableShiftJis;
}

namespace {

// The lines of a head that speak for one encoding, counted up to the number
// that decides.
struct LeanCount
{
    int utf8Lines = 0;
    int shiftJisLines = 0;

    bool Decided() const { return utf8Lines + shiftJisLines >= DecidingLines; }
    DeckEncoding Lean() const
    {
        return utf8Lines > shiftJisLines ? DeckEncoding::Utf8 : DeckEncoding::ShiftJis;
    }
};

// With wholeLinesOnly, a last line without its LF is not counted: the head
// may go on behind it.
LeanCount CountLean(std::string_view head, bool wholeLinesOnly)
{
    LeanCount count;
    while (!head.empty() && !count.Decided()) {
        const std::size_t lf = head.find('\n');
        if (lf == std::string_view::npos && wholeLinesOnly) {
            break;
        }
        const std::string_view line = head.substr(0, lf);
        head = lf == std::string_view::npos ? std::string_view() : head.substr(lf + 1);
        if (line.starts_with(RunHeaderStart)) {
            continue;
        }
        const Evidence evidence = EvidenceOf(line, false);
        count.utf8Lines += evidence == Evidence::Utf8 ? 1 : 0;
        count.shiftJisLines += evidence == Evidence::ShiftJis ? 1 : 0;
    }
    return count;
}

} // namespace

DeckEncoding DeckEncodingOf(std::string_view head)
{
    if (head.starts_with(Utf8ByteOrderMark)) {
        return DeckEncoding::Utf8;
    }
    return CountLean(head.substr(0, DeckHeadLength), false).Lean();
}

std::optional<DeckEncoding> DeckEncodingOfFront(std::string_view front)
{
    if (front.starts_with(Utf8ByteOrderMark)) {
        return DeckEncoding::Utf8;
    }
    const LeanCount count = CountLean(front.substr(0, DeckHeadLength), true);
    return count.Decided() ? std::optional(count.Lean()) : std::nullopt;
}

} // namespace deck
