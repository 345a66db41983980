#include "deck/DeckFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace deck {

namespace {

constexpr char EndMark = 0x1A;

// Offsets the reader hands out are 32-bit; nothing past this is ever read.
constexpr std::int64_t ReadLimit = std::numeric_limits<std::int32_t>::max();

} // namespace

DeckFile::DeckFile()
    : buffer_(std::make_unique<char[]>(BufferSize))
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
    bufferStart_ = 0;
    length_ = 0;
    pos_ = 0;
    fileEnded_ = false;
    readSize_ = FirstReadSize;
    endMark_.known = false;
    zero_.known = false;
}

bool DeckFile::Seek(std::int64_t offset)
{
    if (!file_.IsOpen() || offset < 0) {
        return false;
    }
    if (offset >= bufferStart_ && offset - bufferStart_ <= static_cast<std::int64_t>(length_)) {
        pos_ = static_cast<std::size_t>(offset - bufferStart_);
        return true;
    }
    if (!file_.Seek(offset)) {
        // The file may stand anywhere now; bring it back behind the buffer.
        file_.Seek(bufferStart_ + static_cast<std::int64_t>(length_));
        return false;
    }
    bufferStart_ = offset;
    length_ = 0;
    pos_ = 0;
    fileEnded_ = false;
    readSize_ = FirstReadSize;
    endMark_.known = false;
    zero_.known = false;
    return true;
}

std::string_view DeckFile::PeekAfterFill(std::size_t want)
{
    want = std::min(want, BufferSize);
    if (Find(endMark_, EndMark, pos_) == length_ && length_ - pos_ < want && !fileEnded_) {
        Fill(want);
    }
    return {buffer_.get() + pos_, std::min(want, Find(endMark_, EndMark, pos_) - pos_)};
}

void DeckFile::Fill(std::size_t want)
{
    // Keep the unread bytes, move them to the front and read behind them.
    std::memmove(buffer_.get(), buffer_.get() + pos_, length_ - pos_);
    bufferStart_ += static_cast<std::int64_t>(pos_);
    length_ -= pos_;
    pos_ = 0;
    endMark_.known = false;
    zero_.known = false;

    const std::int64_t fileAt = bufferStart_ + static_cast<std::int64_t>(length_);
    // Never fewer than the caller wants, which the buffer always has room for.
    const auto room =
        static_cast<std::int64_t>(std::min(BufferSize - length_, std::max(readSize_, want)));
    readSize_ = std::min(readSize_ * 2, BufferSize);
    const std::int64_t count = std::min(room, std::max<std::int64_t>(ReadLimit - fileAt, 0));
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

} // namespace deck
