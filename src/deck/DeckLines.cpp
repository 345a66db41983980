// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckLines.h"

#include "deck/Utf8.h"

#include <algorithm>
#include <cstring>

namespace deck {

void DeckLines::ReadHead()
{
    m_file.Seek(0);
    // No more than the lean looks at: opening reads the same, however large
    // the deck. Its first lines mostly decide it, and the whole head is read
    // only where they do not.
    const std::string_view front = m_file.Peek(DeckFile::FirstReadSize);
    m_byteOrderMark = front.starts_with(Utf8ByteOrderMark);
    const std::optional<DeckEncoding> lean =
        front.size() < DeckFile::FirstReadSize ? DeckEncodingOf(front) : DeckEncodingOfFront(front);
    m_lean = lean ? *lean : DeckEncodingOf(m_file.Peek(DeckHeadLength));
}

namespace {

// Where a line with no LF within reach is cut: after its 999th byte, or, in
// a line read as UTF-8, in front of the character that byte would split. A
// line of nothing but one such character cannot be: its head is 999 bytes.
std::size_t CutLength(std::string_view bytes, DeckEncoding lean)
{
    std::size_t cut = MaxLineLength;
    if (!ReadsAsUtf8(ClassifyLine(bytes.substr(0, cut), lean, true))) {
        return cut;
    }
    while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(bytes[cut]))) {
        --cut;
    }
    return cut;
}

} // namespace

LineCut CutLongLine(std::string_view bytes, DeckEncoding lean)
{
    LineCut cut;
    cut.bodyLength = bytes.size() > MaxLineLength ? CutLength(bytes, lean) : bytes.size();
    cut.consumed = cut.bodyLength;
    return cut;
}

void DeckLines::SkipByteOrderMark()
{
    if (m_file.Peek(Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) {
        m_file.Skip(Utf8ByteOrderMark.size());
    }
}

bool DeckLines::SkipPastLf(std::int64_t limit)
{
    while (m_file.Position() < limit) {
        const auto left = static_cast<std::size_t>(limit - m_file.Position());
        const std::string_view bytes = m_file.Peek(std::min(left, DeckFile::BufferSize));
        if (bytes.empty()) {
            return false;
        }
        const void *lf = std::memchr(bytes.data(), '\n', bytes.size());
        if (lf != nullptr) {
            m_file.Skip(static_cast<std::size_t>(static_cast<const char *>(lf) - bytes.data()) + 1);
            return true;
        }
        m_file.Skip(bytes.size());
    }
    return false;
}

} // namespace deck
