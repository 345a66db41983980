// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckIndex.h"

#include "deck/DeckLines.h"
#include "deck/LfBits.h"
#include "deck/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#ifdef __linux__
#include <sys/mman.h>
#endif
#include <cstring>
#include <limits>
#include <new>

namespace deck {

namespace {

// What the reader looks at of a line: up to 999 bytes and a CR before its LF.
constexpr std::size_t LineWindow = MaxLineLength + 1;

// The first LF in [from, limit), or nullptr.
const char *FindLf(const char *from, const char *limit)
{
    return static_cast<const char *>(
        std::memchr(from, '\n', static_cast<std::size_t>(limit - from)));
}

// The chunks the lines are found in, and how many of them have their LFs
// listed at once.
constexpr std::size_t ChunkBytes = 64;
constexpr std::size_t GroupChunks = 32;

// LFs listed of a chunk whatever their number, the rest one by one.
constexpr unsigned LfsListedAtOnce = 2;

// Whether the line of `body` bytes at line (a CR before its LF not counted)
// is an item, by the reader's own skip rule.
bool IsItem(const char *line, std::size_t body)
{
    DeckLine read;
    read.body = std::string_view(line, body);
    return !read.IsSkipped();
}

} // namespace

DeckIndex::DeckIndex() = default;
DeckIndex::~DeckIndex() = default;

bool DeckIndex::Begin(const std::filesystem::path &path)
{
    Clear();
    if (!m_file.Open(path))
        return false;
    if (m_file.Size() > std::numeric_limits<std::int32_t>::max()) {
        m_file.Close();
        return false;
    }
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(BufferSize);
    return true;
}

bool DeckIndex::BuildAll(const std::filesystem::path &path)
{
    if (!Begin(path))
        return false;
    while (!BuildSome(std::numeric_limits<std::size_t>::max())) {
    }
    return true;
}

void DeckIndex::Clear()
{
    m_file.Close();
    m_begin = m_end = 0;
    m_bufferStart = 0;
    m_textEnded = false;
    m_complete = false;
    m_byteOrderMark = false;
    m_lean = DeckEncoding::ShiftJis;
    m_count = 0;
    m_blocks.clear();
    m_tail = m_blockEnd = nullptr;
}

bool DeckIndex::Fill()
{
    // Keeps the unread rest of the buffer and reads behind it; false when
    // nothing more came.
    if (m_textEnded)
        return false;
    const std::size_t rest = m_end - m_begin;
    std::memmove(m_buffer.get(), m_buffer.get() + m_begin, rest);
    m_bufferStart += static_cast<std::int64_t>(m_begin);
    m_begin = 0;
    m_end = rest;
    const std::int64_t got =
        m_file.Read(m_buffer.get() + m_end, static_cast<std::int64_t>(BufferSize - m_end));
    if (got <= 0) {
        m_textEnded = true;
        return false;
    }
    const auto read = static_cast<std::size_t>(got);
    // A byte 0x1A ends the text.
    if (const void *eof = std::memchr(m_buffer.get() + m_end, 0x1A, read)) {
        m_end = static_cast<std::size_t>(static_cast<const char *>(eof) - m_buffer.get());
        m_textEnded = true;
    } else {
        m_end += read;
    }
    if (m_bufferStart == 0 && rest == 0) {
        // The head of the deck, as the reader looks at it.
        const std::string_view head(m_buffer.get(), m_end);
        m_byteOrderMark = head.starts_with(Utf8ByteOrderMark);
        m_lean = DeckEncodingOf(head);
    }
    return true;
}

bool DeckIndex::BuildSome(std::size_t bytes)
{
    if (m_complete)
        return true;
    if (!m_file.IsOpen())
        return false;
    const std::int64_t stopAt = m_bufferStart + static_cast<std::int64_t>(m_begin) +
                                static_cast<std::int64_t>(std::min<std::size_t>(
                                    bytes, std::numeric_limits<std::int32_t>::max()));
    for (;;) {
        if (m_end - m_begin < LineWindow && !m_textEnded) {
            Fill();
            continue;
        }
        if (m_begin == m_end) {
            Finish();
            return true;
        }
        if (m_bufferStart + static_cast<std::int64_t>(m_begin) >= stopAt)
            return false;
        // Every line that begins before `last` has the reader's whole window
        // in the buffer (or the text ends inside it).
        const std::size_t last = m_textEnded ? m_end : m_end - LineWindow + 1;
        const auto stop = static_cast<std::size_t>(stopAt - m_bufferStart);
        m_begin = ScanLines(m_begin, std::min(last, std::max(stop, m_begin + 1)));
    }
}

std::size_t DeckIndex::ScanLines(std::size_t from, std::size_t before)
{
    const char *const data = m_buffer.get();
    const char *const end = data + m_end;
    const char *const stop = data + before;
    const char *line = data + from;
    if (m_bufferStart == 0 && from == 0 && m_byteOrderMark) {
        // The first line begins behind the byte-order mark, which belongs to
        // no line; the reader reads it from offset 0 all the same.
        line = ScanOneLine(data + Utf8ByteOrderMark.size(), end, 0);
    }
    while (line < stop) {
        line = ScanShortLines(line, stop);
        if (line < stop)
            line = ScanOneLine(line, end, static_cast<Offset>(m_bufferStart + (line - data)));
    }
    return static_cast<std::size_t>(line - data);
}

const char *DeckIndex::ScanShortLines(const char *line, const char *stop)
{
    // This loop runs once for every line of the deck. Every line it takes
    // ends with an LF well inside the reader's window, so the reader's cut
    // after 999 bytes cannot apply; any other line is left to ScanOneLine.
    // The LFs of a group of chunks are listed first, so that how many lines
    // end in a chunk takes no branch, and the lines are then taken one LF
    // after another.
    const char *const data = m_buffer.get();
    const char *const end = data + m_end;
    const auto base = static_cast<Offset>(m_bufferStart);
    Offset *tail = m_tail;
    Offset *blockEnd = m_blockEnd;
    std::array<const char *, GroupChunks * ChunkBytes + LfsListedAtOnce> lfs;
    for (const char *chunk = line; line < stop && chunk + ChunkBytes <= end;) {
        const auto chunks =
            std::min<std::size_t>(GroupChunks, static_cast<std::size_t>(end - chunk) / ChunkBytes);
        const char **listed = lfs.data();
        for (std::size_t i = 0; i < chunks; ++i, chunk += ChunkBytes) {
            std::uint64_t bits = LfBitsOf(chunk);
            // The first few written whatever their number; an entry past the
            // last LF is written over by the next.
            for (unsigned j = 0; j < LfsListedAtOnce; ++j) {
                *listed = chunk + LowestSetBit(bits | std::uint64_t{1} << 63);
                listed += bits != 0 ? 1 : 0;
                bits &= bits - 1;
            }
            for (; bits != 0; bits &= bits - 1)
                *listed++ = chunk + LowestSetBit(bits);
        }
        for (const char *const *next = lfs.data(); next < listed && line < stop; ++next) {
            const char *const lf = *next;
            const auto at = static_cast<std::size_t>(lf - line);
            if (at + 1 >= MaxLineLength)
                break;
            const std::size_t body = at - (at > 0 && lf[-1] == '\r' ? 1 : 0);
            if (tail == blockEnd) {
                m_count += static_cast<std::size_t>(tail - m_tail);
                AddBlock();
                tail = m_tail;
                blockEnd = m_blockEnd;
            }
            // Written always, kept only for an item: no branch to mispredict.
            *tail = base + static_cast<Offset>(line - data);
            tail += IsItem(line, body) ? 1 : 0;
            line = lf + 1;
        }
        if (chunk - line >= static_cast<std::ptrdiff_t>(MaxLineLength))
            break;
    }
    m_count += static_cast<std::size_t>(tail - m_tail);
    m_tail = tail;
    return line;
}

const char *DeckIndex::ScanOneLine(const char *line, const char *end, Offset offset)
{
    // Cut as the reader cuts it, from the same bytes.
    const std::string_view bytes(line, std::min(static_cast<std::size_t>(end - line), LineWindow));
    const char *lf = FindLf(bytes.data(), bytes.data() + bytes.size());
    const LineCut cut =
        CutLine(bytes, lf != nullptr ? static_cast<std::size_t>(lf - line) : bytes.size(), m_lean);
    if (IsItem(line, cut.bodyLength)) {
        if (m_tail == m_blockEnd)
            AddBlock();
        *m_tail++ = offset;
        ++m_count;
    }
    return line + cut.consumed;
}

DeckIndex::Block DeckIndex::NewBlock()
{
#ifdef __linux__
    // Its pages are made present at once: one call instead of a fault for
    // every page as the offsets come in.
    void *memory = mmap(nullptr, BlockEntries * sizeof(Offset), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return Block(static_cast<Offset *>(memory));
#else
    return Block(new Offset[BlockEntries]);
#endif
}

void DeckIndex::BlockDeleter::operator()(Offset *block) const
{
#ifdef __linux__
    munmap(block, BlockEntries * sizeof(Offset));
#else
    delete[] block;
#endif
}

void DeckIndex::AddBlock()
{
    m_blocks.push_back(NewBlock());
    m_tail = m_blocks.back().get();
    m_blockEnd = m_tail + BlockEntries;
}

void DeckIndex::Finish()
{
    m_file.Close();
    m_complete = true;
}

std::optional<std::size_t> DeckIndex::ItemAt(Offset offset) const
{
    const std::optional<std::size_t> item = FirstItemFrom(offset);
    if (item && OffsetOf(*item) == offset)
        return item;
    return std::nullopt;
}

std::optional<std::size_t> DeckIndex::FirstItemFrom(Offset offset) const
{
    // Offsets grow with the items.
    std::size_t low = 0;
    std::size_t high = m_count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (OffsetOf(middle) < offset)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < m_count)
        return low;
    return std::nullopt;
}

} // namespace deck
