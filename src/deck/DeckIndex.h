// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/RegularFile.h"
#include "deck/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace deck {

// The offsets of every item of a deck, found by reading the deck through a
// file handle of its own, a slice at a time, so that a window can build it
// between its events while the reader goes on showing items. The offset of
// an item is where its line begins: reading from there gives the item, as
// the reader reads it (the same line ends, cuts after 999 bytes, skip rule
// and 0x1A).
//
// Offsets are 32-bit, four bytes an item, kept in blocks of fixed size: the
// index never holds two copies of itself while it grows.
class DeckIndex
{
public:
    using Offset = std::uint32_t;

    DeckIndex();
    ~DeckIndex();
    DeckIndex(const DeckIndex &) = delete;
    DeckIndex &operator=(const DeckIndex &) = delete;

    // Forgets any index and opens the deck to index it; false when it
    // cannot be opened (or is too large for 32-bit offsets).
    bool Begin(const std::filesystem::path &path);
    // Reads on for about `bytes` bytes of the deck; true once the whole deck
    // is indexed (and its file closed again).
    bool BuildSome(std::size_t bytes);
    // Begin, then BuildSome until done.
    bool BuildAll(const std::filesystem::path &path);
    // Forgets the index and closes the file.
    void Clear();

    bool Building() const { return m_file.IsOpen(); }
    bool Complete() const { return m_complete; }
    std::size_t Count() const { return m_count; }
    Offset OffsetOf(std::size_t item) const
    {
        return m_blocks[item / BlockEntries][item % BlockEntries];
    }
    // The 0-based item whose line begins at offset, if one does.
    std::optional<std::size_t> ItemAt(Offset offset) const;
    // The first item whose line begins at or after offset, if one does: the
    // item a reader reads from offset when offset is a line's start.
    std::optional<std::size_t> FirstItemFrom(Offset offset) const;

private:
    static constexpr std::size_t BlockEntries = 64 * 1024;
    static constexpr std::size_t BufferSize = 128 * 1024;

    bool Fill();
    // Indexes the lines that begin in m_buffer from `from` up to `before`;
    // returns where the next line begins.
    std::size_t ScanLines(std::size_t from, std::size_t before);
    // Indexes lines from `line` for as long as they are short, each found
    // with its LF; returns the first line it did not take.
    const char *ScanShortLines(const char *line, const char *stop);
    // Indexes the one line at `line` under every rule of the reader's, as
    // the item at offset if it is one; returns where the next line begins.
    const char *ScanOneLine(const char *line, const char *end, Offset offset);
    void AddBlock();
    void Finish();

    RegularFile m_file;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_begin = 0;        // the next line starts at m_buffer[m_begin]
    std::size_t m_end = 0;          // bytes in m_buffer
    std::int64_t m_bufferStart = 0; // file offset of m_buffer[0]
    bool m_textEnded = false;       // the file (or a 0x1A) is behind m_buffer[m_end]
    bool m_complete = false;
    // What the reader takes from the deck's head: where the first line
    // begins, and how a long line is cut.
    bool m_byteOrderMark = false;
    DeckEncoding m_lean = DeckEncoding::ShiftJis;
    std::size_t m_count = 0;
    // A block of BlockEntries offsets, its memory taken from the system in
    // one piece.
    struct BlockDeleter
    {
        void operator()(Offset *block) const;
    };
    using Block = std::unique_ptr<Offset[], BlockDeleter>;
    static Block NewBlock();

    std::vector<Block> m_blocks;
    Offset *m_tail = nullptr;     // where the next offset goes in the last block
    Offset *m_blockEnd = nullptr; // the end of the last block
};

} // namespace deck
