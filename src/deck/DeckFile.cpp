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
    : buffer_(std::make_unique_for_overwrite<char[]>(BufferSize))
    , lfBits_(std::make_unique_for_overwrite<std::uint64_t[]>(LfWords))
{}

DeckFile::~DeckFile() = default;

bool DeckFile::Open(const std::filesystem::path &path)
{
    Close();
    return file_.Open(path);
}

void DeckFile::Close()
{
    file_.Close();
    DropBuffer(0);
    textEnd_ = ReadLimit;
}

void DeckFile::DropBuffer(std::int64_t start)
{
    bufferStart_ = start;
    length_ = 0;
    pos_ = 0;
    fileEnded_ = false;
    readSize_ = FirstReadSize;
    ForgetMarks();
}

void DeckFile::ForgetMarks()
{
    endMark_.known = false;
    zero_.known = false;
    plainEnd_ = 0;
    lfBitsValidTo_ = 0;
}

bool DeckFile::Seek(std::int64_t offset)
{
    if (!file_.IsOpen() || offset < 0) {
        return false;
    }
    if (offset >= bufferStart_ && offset - bufferStart_ <= static_cast<std::int64_t>(length_)) {
        pos_ = static_cast<std::size_t>(offset - bufferStart_);
        plainEnd_ = 0; // the bytes in front of the old position were not looked at
        return true;
    }
    if (!file_.Seek(offset)) {
        // The file may stand anywhere now; bring it back behind the buffer.
        file_.Seek(bufferStart_ + static_cast<std::int64_t>(length_));
        return false;
    }
    DropBuffer(offset);
    return true;
}

void DeckFile::EndTextAt(std::int64_t offset)
{
    textEnd_ = std::clamp<std::int64_t>(offset, 0, textEnd_);
    if (bufferStart_ + static_cast<std::int64_t>(length_) <= textEnd_) {
        return; // Fill reads no further than the end
    }
    // Bytes read from behind the end are text no longer.
    length_ = static_cast<std::size_t>(
        std::clamp<std::int64_t>(textEnd_ - bufferStart_, 0, static_cast<std::int64_t>(length_)));
    pos_ = std::min(pos_, length_);
    fileEnded_ = true;
    ForgetMarks();
}

std::string_view DeckFile::PeekAfterFill(std::size_t want)
{
    want = std::min(want, BufferSize);
    if (Find(endMark_, EndMark, pos_) == length_ && length_ - pos_ < want && !fileEnded_) {
        Fill(want);
    }
    return {buffer_.get() + pos_, std::min(want, Find(endMark_, EndMark, pos_) - pos_)};
}

std::size_t DeckFile::BytesBeforeZeroAfterLook(std::size_t n)
{
    const std::size_t zero = zero_.Covers(pos_) ? zero_.at : Find(zero_, '\0', pos_);
    if (endMark_.Covers(pos_)) {
        plainEnd_ = std::min(zero, endMark_.at);
    }
    return std::min(zero - pos_, n);
}

void DeckFile::Fill(std::size_t want)
{
    // Keep the unread bytes, move them to the front and read behind them.
    std::memmove(buffer_.get(), buffer_.get() + pos_, length_ - pos_);
    bufferStart_ += static_cast<std::int64_t>(pos_);
    length_ -= pos_;
    pos_ = 0;
    ForgetMarks();

    const std::int64_t fileAt = bufferStart_ + static_cast<std::int64_t>(length_);
    // Never fewer than the caller wants, which the buffer always has room for.
    const auto room =
        static_cast<std::int64_t>(std::min(BufferSize - length_, std::max(readSize_, want)));
    readSize_ = std::min(readSize_ * 2, BufferSize);
    const std::int64_t count = std::min(room, std::max<std::int64_t>(textEnd_ - fileAt, 0));
    const std::int64_t got = count > 0 ? file_.Read(buffer_.get() + length_, count) : 0;
    if (got > 0) {
        length_ += static_cast<std::size_t>(got);
    }
    // A short read is the end of the file, or a read error, which counts as
    // the end too.
    if (got < count || count < room) {
        fileEnded_ = true;
    }
}

std::size_t DeckFile::Find(ByteMark &mark, char byte, std::size_t index)
{
    if (!mark.Covers(index)) {
        // One search per stretch of the buffer, not one per line.
        const void *found = std::memchr(buffer_.get() + index, byte, length_ - index);
        mark.from = index;
        mark.at = found != nullptr
                      ? static_cast<std::size_t>(static_cast<const char *>(found) - buffer_.get())
                      : length_;
        mark.known = true;
    }
    return mark.at;
}

void DeckFile::FindLfs()
{
    const std::size_t first = pos_ / 64;
    lfBitsFrom_ = first * 64;
    MarkLfs(first);
}

void DeckFile::MarkLfs(std::size_t firstWord)
{
    const std::size_t words = (length_ + 63) / 64;
    const std::size_t to = std::min(words, firstWord + LfStretchWords);
    const char *const bytes = buffer_.get();
    for (std::size_t word = firstWord; word < to; ++word) {
        const std::size_t from = word * 64;
        std::uint64_t bits = 0;
        if (from + 64 <= length_) {
            bits = LfBitsOf(bytes + from);
        } else {
            // The last bytes: nothing behind length_ counts.
            for (std::size_t i = 0; from + i < length_; ++i)
                bits |= static_cast<std::uint64_t>(bytes[from + i] == '\n') << i;
        }
        lfBits_[word] = bits;
    }
    lfMarkedTo_ = to;
    lfBitsValidTo_ = to;
    if (to == words) {
        // Clear words behind the bytes, for the look 128 bytes ahead.
        lfBits_[words] = 0;
        lfBits_[words + 1] = 0;
        lfBits_[words + 2] = 0;
        lfBitsValidTo_ = words + 3;
    }
}

std::size_t DeckFile::BytesBeforeLfBeyond(std::size_t word)
{
    const std::size_t words = (length_ + 63) / 64;
    for (;;) {
        for (; word < lfMarkedTo_; ++word) {
            if (lfBits_[word] != 0)
                return word * 64 + static_cast<std::size_t>(std::countr_zero(lfBits_[word])) - pos_;
        }
        if (lfMarkedTo_ == words)
            return BufferSize;
        MarkLfs(lfMarkedTo_); // a long line runs past the stretch
    }
}

} // namespace deck
