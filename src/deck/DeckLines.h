// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckFile.h"
#include "deck/TextEncoding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace deck {

// Whether a line that begins with this byte is a comment or a blank line,
// not an item: TAB, LF, space or ';'.
constexpr bool IsSkippedByFirstByte(char first)
{
    return first == '\t' || first == '\n' || first == ' ' || first == ';';
}

// One line as read: its bytes before the LF (a CR in front of the LF is not
// among them) and whether it ended with an LF. The bytes stay valid until the
// file is read again.
struct DeckLine
{
    std::string_view body;
    std::size_t textLength = 0; // bytes of body before a zero byte
    std::size_t readable = 0;   // bytes that may be read from body.data() on, body's among them
    bool hasLf = false;

    char First() const { return body.empty() ? '\n' : body.front(); }
    // A comment or a blank line: its first byte is TAB, LF, space or ';'.
    bool IsSkipped() const { return IsSkippedByFirstByte(First()); }
    // The item text: the line with its LF, up to a zero byte. Inline: every
    // item of a pass through the deck is copied here.
    void CopyTextTo(std::string &text) const
    {
        // Behind the body stands its LF, or a CR in front of the LF: copied
        // with the body, either becomes the LF of the text. A zero byte ends
        // the text and the rest of the line is dropped, as it is for a line
        // without LF.
        const bool withLf = hasLf && textLength == body.size();
        const std::size_t length = withLf ? body.size() + 1 : textLength;
        if (length <= ShortCopy && readable >= ShortCopy) {
            // Copied in one size whatever the line's length, so that the copy
            // takes the same way every time; the bytes behind are cut off.
            text.assign(body.data(), ShortCopy);
            text.resize(length);
        } else {
            text.assign(body.data(), length);
        }
        if (withLf) {
            text.back() = '\n';
        }
    }
    std::string_view Text() const { return body.substr(0, textLength); }

    // Lines up to this long, their LF counted, are copied as this many bytes.
    static constexpr std::size_t ShortCopy = 128;
};

// A line is at most this many bytes, its LF counted.
constexpr std::size_t MaxLineLength = 999;

// How a line is cut, from the bytes at its start: the next MaxLineLength + 1
// bytes of the text (fewer only where the text ends), lf the index of the
// first LF among them (bytes.size() or more where there is none), and the
// deck's lean.
struct LineCut
{
    std::size_t bodyLength = 0; // the line's bytes, a CR in front of its LF not counted
    std::size_t consumed = 0;   // up to where the next line begins
    bool hasLf = false;
};
// A line that no LF ends within 999 bytes: cut, its rest being the next line
// (or it is the last line, shorter and without LF).
LineCut CutLongLine(std::string_view bytes, DeckEncoding lean);
// Inline: every line of a pass through the deck is cut here.
inline LineCut CutLine(std::string_view bytes, std::size_t lf, DeckEncoding lean)
{
    if (lf < bytes.size()) {
        const bool cr = lf > 0 && bytes[lf - 1] == '\r';
        const std::size_t bodyLength = cr ? lf - 1 : lf;
        // The LF ends the line when the line's bytes and the LF make 999 at most.
        if (bodyLength + 1 <= MaxLineLength) {
            return {.bodyLength = bodyLength, .consumed = lf + 1, .hasLf = true};
        }
    }
    return CutLongLine(bytes, lean);
}

// Cuts a deck file into lines, from wherever the file stands. A line is at
// most 999 bytes, its LF counted and a dropped CR not; the rest of a longer
// line is read as the next line. The cut never splits a UTF-8 character of a
// line read as UTF-8; in Shift-JIS it falls after the 999th byte, whatever
// that byte is. A UTF-8 byte-order mark at the start of the file belongs to
// no line.
class DeckLines
{
public:
    explicit DeckLines(DeckFile &file)
        : m_file(file)
    {}

    // Looks at the head of the file just opened (its byte-order mark and the
    // encoding it leans to) and leaves the file at offset 0.
    void ReadHead();

    DeckEncoding Lean() const { return m_lean; }
    bool HasByteOrderMark() const { return m_byteOrderMark; }
    LineEncoding EncodingOf(std::string_view text) const { return ClassifyLine(text, m_lean); }

    // The next line; false at the end of the text. Inline: a pass through
    // the deck reads every line here.
    bool Read(DeckLine &line)
    {
        if (m_byteOrderMark && m_file.Position() == 0) {
            SkipByteOrderMark();
        }
        // 999 bytes of a line, and room for a CR that is dropped in front of
        // its LF (or the byte behind a cut).
        const std::string_view bytes = m_file.Peek(MaxLineLength + 1);
        if (bytes.empty()) {
            return false;
        }
        const LineCut cut = CutLine(bytes, m_file.BytesBeforeLf(bytes.size()), m_lean);
        line.hasLf = cut.hasLf;
        line.body = bytes.substr(0, cut.bodyLength);
        line.readable = bytes.size();
        line.textLength = m_file.BytesBeforeZero(cut.bodyLength);
        m_file.Skip(cut.consumed);
        return true;
    }
    // Nearly every line of a deck is an item that ends with an LF within 127
    // bytes and holds neither a 0x1A nor a zero byte, nor does the window
    // behind it: such a line is read and its text copied to `text` here,
    // without the rules for the others (Read, DeckLine::CopyTextTo). False
    // for any other line, and nothing is read. Inline: a pass through the
    // deck reads nearly every line here.
    bool ReadShortItem(std::string &text)
    {
        const char *const plain = m_file.PeekPlain(MaxLineLength + 1);
        if (plain == nullptr || (m_byteOrderMark && m_file.Position() == 0)) {
            return false;
        }
        const std::size_t lf = m_file.BytesBeforeLfWithin127();
        const std::size_t body = lf - (lf > 0 && plain[lf - 1] == '\r' ? 1 : 0);
        if (lf >= 127 || body == 0 || IsSkippedByFirstByte(plain[0])) {
            return false;
        }
        text.assign(plain, DeckLine::ShortCopy);
        text.resize(body + 1);
        text[body] = '\n';
        m_file.Skip(lf + 1);
        return true;
    }
    // Moves to just past the next LF, if one comes before offset limit;
    // otherwise false, and the file stands somewhere before limit.
    bool SkipPastLf(std::int64_t limit);

private:
    void SkipByteOrderMark();

    DeckFile &m_file;
    DeckEncoding m_lean = DeckEncoding::ShiftJis;
    bool m_byteOrderMark = false;
};

} // namespace deck
