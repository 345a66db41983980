// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckFile.h"

#include "deck/LfBits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace deck {

namespace {

constexpr char EndMark = 0x1A;

// A bit for every byte of the buffer, and clear words behind them for the
// 128 bytes from a position near the end.
constexpr std::size_t LfWords = DeckFile::BufferSize / 64 + 3;

// The LFs are marked 16 KB at a time: the first item of a deck costs no more
// than that, and a pass marks every byte once all the same.
constexpr std::size_t LfStretchWords = 16 * 1024 / 64;

} // namespace

// Neither is cleared first: the buffer holds what was read into it, the LF
// bits are found for what it holds, and nothing looks beyond either. A start
// then touches only the pages a small deck fills.
DeckFile::DeckFile()
    : m_buffer(std::make_unique_for_overwrite<char[]>(BufferSize))
    , m_lfBits(std::make_unique_for_overwrite<std::uint64_t[]>(LfWords))
{}

DeckFile::~DeckFile() = default;

bool DeckFile::Open(const std::filesystem::path &path)
{
    Close();
    return m_file.Open(path);
}

void DeckFile::Close()
{
    m_file.Close();
    DropBuffer(0);
    m_textEnd = ReadLimit;
}

void DeckFile::DropBuffer(std::int64_t start)
{
    m_bufferStart = start;
    m_length = 0;
    m_pos = 0;
    m_fileEnded = false;
    m_readSize = FirstReadSize;
    ForgetMarks();
}

void DeckFile::ForgetMarks()
{
    m_endMark.known = false;
    m_zero.known = false;
    m_plainEnd = 0;
    m_lfBitsValidTo = 0;
}

bool DeckFile::Seek(std::int64_t offset)
{
    if (!m_file.IsOpen() || offset < 0) {
        return false;
    }
    if (offset >= m_bufferStart && offset - m_bufferStart <= static_cast<std::int64_t>(m_length)) {
        m_pos = static_cast<std::size_t>(offset - m_bufferStart);
        m_plainEnd = 0; // the bytes in front of the old position were not looked at
        return true;
    }
    if (!m_file.Seek(offset)) {
        // The file may stand anywhere now; bring it back behind the buffer.
        m_file.Seek(m_bufferStart + static_cast<std::int64_t>(m_length));
        return false;
    }
    DropBuffer(offset);
    return true;
}

void DeckFile::EndTextAt(std::int64_t offset)
{
    m_textEnd = std::clamp<std::int64_t>(offset, 0, m_textEnd);
    if (m_bufferStart + static_cast<std::int64_t>(m_length) <= m_textEnd) {
        return; // Fill reads no further than the end
    }
    // Bytes read from behind the end are text no longer.
    m_length = static_cast<std::size_t>(std::clamp<std::int64_t>(
        m_textEnd - m_bufferStart, 0, static_cast<std::int64_t>(m_length)));
    m_pos = std::min(m_pos, m_length);
    m_fileEnded = true;
    ForgetMarks();
}

std::string_view DeckFile::PeekAfterFill(std::size_t want)
{
    want = std::min(want, BufferSize);
    if (Find(m_endMark, EndMark, m_pos) == m_length && m_length - m_pos < want && !m_fileEnded) {
        Fill(want);
    }
    return {m_buffer.get() + m_pos, std::min(want, Find(m_endMark, EndMark, m_pos) - m_pos)};
}

std::size_t DeckFile::BytesBeforeZeroAfterLook(std::size_t n)
{
    const std::size_t zero = m_zero.Covers(m_pos) ? m_zero.at : Find(m_zero, '\0', m_pos);
    if (m_endMark.Covers(m_pos)) {
        m_plainEnd = std::min(zero, m_endMark.at);
    }
    return std::min(zero - m_pos, n);
}

void DeckFile::Fill(std::size_t want)
{
    // Read behind the bytes held. Where there is no room for the read, the
    // unread bytes are kept and moved to the front first; else the buffer
    // goes on holding the bytes read before, and a small deck stays whole in
    // it, read again from its start without a look at the file.
    if (BufferSize - m_length < std::max(m_readSize, want)) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_pos, m_length - m_pos);
        m_bufferStart += static_cast<std::int64_t>(m_pos);
        m_length -= m_pos;
        m_pos = 0;
    }
    ForgetMarks();

    const std::int64_t fileAt = m_bufferStart + static_cast<std::int64_t>(m_length);
    // Never fewer than the caller wants, which the buffer always has room for.
    const auto room =
        static_cast<std::int64_t>(std::min(BufferSize - m_length, std::max(m_readSize, want)));
    m_readSize = std::min(m_readSize * 2, BufferSize);
    const std::int64_t count = std::min(room, std::max<std::int64_t>(m_textEnd - fileAt, 0));
    const std::int64_t got = count > 0 ? m_file.Read(m_buffer.get() + m_length, count) : 0;
    if (got > 0) {
        m_length += static_cast<std::size_t>(got);
    }
    // A short read is the end of the file, or a read error, which counts as
    // the end too.
    if (got < count || count < room) {
        m_fileEnded = true;
    }
}

std::size_t DeckFile::Find(ByteMark &mark, char byte, std::size_t index)
{
    if (!mark.Covers(index)) {
        // One search per stretch of the buffer, not one per line.
        const void *found = std::memchr(m_buffer.get() + index, byte, m_length - index);
        mark.from = index;
        mark.at = found != nullptr
                      ? static_cast<std::size_t>(static_cast<const char *>(found) - m_buffer.get())
                      : m_length;
        mark.known = true;
    }
    return mark.at;
}

void DeckFile::FindLfs()
{
    const std::size_t first = m_pos / 64;
    m_lfBitsFrom = first * 64;
    MarkLfs(first);
}

void DeckFile::MarkLfs(std::size_t firstWord)
{
    const std::size_t words = (m_length + 63) / 64;
    const std::size_t to = std::min(words, firstWord + LfStretchWords);
    const char *const bytes = m_buffer.get();
    for (std::size_t word = firstWord; word < to; ++word) {
        const std::size_t from = word * 64;
        std::uint64_t bits = 0;
        if (from + 64 <= m_length) {
            bits = LfBitsOf(bytes + from);
        } else {
            // The last bytes: nothing behind m_length counts.
            for (std::size_t i = 0; from + i < m_length; ++i)
                bits |= static_cast<std::uint64_t>(bytes[from + i] == '\n') << i;
        }
        m_lfBits[word] = bits;
    }
    m_lfMarkedTo = to;
    m_lfBitsValidTo = to;
    if (to == words) {
        // Clear words behind the bytes, for the look 128 bytes ahead.
        m_lfBits[words] = 0;
        m_lfBits[words + 1] = 0;
        m_lfBits[words + 2] = 0;
        m_lfBitsValidTo = words + 3;
    }
}

std::size_t DeckFile::BytesBeforeLfBehind127()
{
    // The LF, if any, is the 128th byte or stands behind the windows.
    const std::size_t word = m_pos / 64;
    const unsigned shift = m_pos % 64;
    return WindowOf(word + 1, shift) >> 63 != 0 ? 127 : BytesBeforeLfBeyond(word + 2);
}

std::size_t DeckFile::BytesBeforeLfBeyond(std::size_t word)
{
    const std::size_t words = (m_length + 63) / 64;
    for (;;) {
        for (; word < m_lfMarkedTo; ++word) {
            if (m_lfBits[word] != 0)
                return word * 64 + static_cast<std::size_t>(std::countr_zero(m_lfBits[word])) -
                       m_pos;
        }
        if (m_lfMarkedTo == words)
            return BufferSize;
        MarkLfs(m_lfMarkedTo); // a long line runs past the stretch
    }
}

} // namespace deck
