// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/LfBits.h"
#include "deck/RegularFile.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

namespace deck {

// The deck file as the reader sees it: binary bytes read through one fixed
// buffer, with a logical position that may move inside the buffer without
// touching the file. A byte 0x1A ends the text: reading forward stops before
// it, although the file size still counts every byte behind it.
class DeckFile
{
public:
    static constexpr std::size_t BufferSize = 256 * 1024;
    // The first read after opening or a seek; every further read doubles,
    // up to the whole buffer. Showing one item costs one small read, and a
    // pass through the deck is read in large ones.
    static constexpr std::size_t FirstReadSize = 16 * 1024;

    DeckFile();
    ~DeckFile();
    DeckFile(const DeckFile &) = delete;
    DeckFile &operator=(const DeckFile &) = delete;

    // Opens the file for reading and measures it. Fails for a file that
    // cannot be opened or measured, and for anything but a regular file (or
    // a symbolic link to one), without waiting on a FIFO or a device.
    bool Open(const std::filesystem::path &path);
    void Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    // True when the last Open refused a file whose first read would wait for
    // data (RegularFile).
    bool RefusedAsWaiting() const { return m_file.RefusedAsWaiting(); }

    // Size in bytes, measured by Open; 0 while closed.
    std::int64_t Size() const { return m_file.Size(); }
    // Which file is open (RegularFile).
    const FileIdentity &Identity() const { return m_file.Identity(); }

    // Offset of the next byte to be read.
    std::int64_t Position() const { return m_bufferStart + static_cast<std::int64_t>(m_pos); }

    // Moves the position. On failure (negative offset, seek refused) the
    // position stays where it was. An offset past the end is accepted:
    // reading from there meets the end at once.
    bool Seek(std::int64_t offset);

    // Ends the text at offset, as a byte 0x1A there does, until the file is
    // closed: for a 0x1A found by other means after the bytes behind it may
    // have been read. A position behind it meets the end at once.
    void EndTextAt(std::int64_t offset);

    // Up to `want` bytes (at most BufferSize) from the position on, fewer
    // only where the text ends (end of file, a read error or a byte 0x1A).
    // Empty when the text has ended. Valid until the next call.
    std::string_view Peek(std::size_t want)
    {
        if (m_pos + want <= m_plainEnd) {
            return {m_buffer.get() + m_pos, want};
        }
        if (m_endMark.Covers(m_pos) &&
            (m_endMark.at < m_length || m_length - m_pos >= want || m_fileEnded)) {
            return {m_buffer.get() + m_pos, std::min(want, m_endMark.at - m_pos)};
        }
        return PeekAfterFill(want);
    }

    // The `want` bytes from the position on where the buffer holds them and
    // neither a 0x1A nor a zero byte stands among them, as Peek gives them;
    // else nullptr.
    const char *PeekPlain(std::size_t want) const
    {
        return m_pos + want <= m_plainEnd ? m_buffer.get() + m_pos : nullptr;
    }

    // How many of the next n bytes (n no more than the last Peek gave) come
    // before the first zero byte among them.
    std::size_t BytesBeforeZero(std::size_t n)
    {
        if (m_pos + n <= m_plainEnd) {
            return n;
        }
        return BytesBeforeZeroAfterLook(n);
    }

    // Where the first LF among the next n bytes (n no more than the last Peek
    // gave) stands, counted from the position; n when there is none. The LFs
    // of the buffer are found once, 64 bytes at a time and a stretch at a
    // time, so that a pass through the deck does not search every line anew
    // and the first items of a large deck mark no more than a small deck's.
    std::size_t BytesBeforeLf(std::size_t n)
    {
        const std::size_t at = BytesBeforeLfWithin127();
        if (at < 127) [[likely]]
            return std::min(at, n);
        return std::min(BytesBeforeLfBehind127(), n);
    }

    // BytesBeforeLf for an LF among the 127 bytes from the position, where
    // nearly every line ends; 127 or more where none stands there.
    std::size_t BytesBeforeLfWithin127()
    {
        const std::size_t word = m_pos / 64;
        if (m_pos < m_lfBitsFrom || word + 3 > m_lfBitsValidTo)
            FindLfs();
        // The 128 bytes from the position, a bit each, in two windows of 64.
        // Which window holds the LF depends on the line's length, and is
        // taken without a branch: the second with a bit of its own on top,
        // so that it is never empty.
        const unsigned shift = m_pos % 64;
        const std::uint64_t first = WindowOf(word, shift);
        const std::uint64_t second = WindowOf(word + 1, shift) | std::uint64_t{1} << 63;
        const std::uint64_t inSecond = 0 - static_cast<std::uint64_t>(first == 0);
        return (inSecond & 64) + LowestSetBit(first | (second & inSecond));
    }

    // Moves the position forward by n bytes of the last Peek.
    void Skip(std::size_t n) { m_pos += n; }

private:
    // Where a byte occurs first in m_buffer from some index on: m_buffer holds
    // no such byte in [from, at), and at is its index or m_length.
    struct ByteMark
    {
        std::size_t from = 0;
        std::size_t at = 0;
        bool known = false;

        bool Covers(std::size_t index) const { return known && index >= from && index <= at; }
    };

    // The 64 bits of m_lfBits from bit `shift` of its word `word` on; the
    // bits of the next word shifted twice, so that a shift of 0 moves all
    // of them out without a branch.
    std::uint64_t WindowOf(std::size_t word, unsigned shift) const
    {
        return m_lfBits[word] >> shift | m_lfBits[word + 1] << 1 << (63 - shift);
    }
    // BytesBeforeLf where no LF stands among the 127 bytes from the position.
    std::size_t BytesBeforeLfBehind127();

    // Offsets the reader hands out are 32-bit; nothing past this is read.
    static constexpr std::int64_t ReadLimit = std::numeric_limits<std::int32_t>::max();

    // Forgets what the buffer holds; the next read starts at offset start.
    void DropBuffer(std::int64_t start);
    std::string_view PeekAfterFill(std::size_t want);
    std::size_t BytesBeforeZeroAfterLook(std::size_t n);
    // Forgets where the next 0x1A, zero byte and LFs stand.
    void ForgetMarks();
    // Marks the LFs of a stretch of m_buffer from the position's 64 bytes on.
    void FindLfs();
    // Marks the LFs of the stretch of m_buffer from m_lfBits[firstWord] on.
    void MarkLfs(std::size_t firstWord);
    // From the 64 bytes of m_lfBits[word] on: how far the first LF stands from
    // the position, or BufferSize when there is none.
    std::size_t BytesBeforeLfBeyond(std::size_t word);
    // Reads behind the unread bytes, at least want bytes (no more than
    // BufferSize) in all from the position on where the file has them.
    void Fill(std::size_t want);
    std::size_t Find(ByteMark &mark, char byte, std::size_t index);

    RegularFile m_file;
    std::unique_ptr<char[]> m_buffer;
    std::int64_t m_bufferStart = 0;         // file offset of m_buffer[0]; the file stands at
                                            // m_bufferStart + m_length
    std::size_t m_length = 0;               // bytes held in m_buffer
    std::size_t m_pos = 0;                  // index of the position in m_buffer
    bool m_fileEnded = false;               // nothing more to read behind the buffer
    std::int64_t m_textEnd = ReadLimit;     // no byte from here on is text
    std::size_t m_readSize = FirstReadSize; // what the next Fill reads, unless more is wanted
    ByteMark m_endMark;                     // the next 0x1A
    ByteMark m_zero;                        // the next zero byte
    // Up to here from the position, the buffer holds neither a 0x1A nor a
    // zero byte: a line read there is taken without a look for either.
    std::size_t m_plainEnd = 0;
    // Bit i of word w is set when m_buffer[64 w + i] is an LF, for the words
    // from m_lfBitsFrom/64 up to m_lfBitsValidTo: those marked from the bytes,
    // up to m_lfMarkedTo, and where they reach m_length, three clear words
    // behind them. Nothing is valid while m_lfBitsValidTo is 0.
    std::unique_ptr<std::uint64_t[]> m_lfBits;
    std::size_t m_lfBitsFrom = 0;
    std::size_t m_lfMarkedTo = 0;
    std::size_t m_lfBitsValidTo = 0;
};

} // namespace deck
