#include "deck/DeckIndex.h"

#include "deck/DeckReader.h"

#include <cstring>
#include <limits>

namespace deck {

namespace {

// What the reader looks at of a line: up to 999 bytes and a CR before its LF.
constexpr std::size_t LineWindow = DeckReader::MaxLineLength + 1;

} // namespace

DeckIndex::DeckIndex() = default;
DeckIndex::~DeckIndex() = default;

bool DeckIndex::Begin(const std::filesystem::path &path)
{
    Clear();
    if (!file_.Open(path))
        return false;
    if (file_.Size() > std::numeric_limits<std::int32_t>::max()) {
        file_.Close();
        return false;
    }
    if (!buffer_)
        buffer_ = std::make_unique<char[]>(BufferSize);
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
    file_.Close();
    begin_ = end_ = 0;
    bufferStart_ = 0;
    textEnded_ = false;
    complete_ = false;
    count_ = 0;
    blocks_.clear();
}

bool DeckIndex::Fill()
{
    // Keeps the unread rest of the buffer and reads behind it; false when
    // nothing more came.
    if (textEnded_)
        return false;
    const std::size_t rest = end_ - begin_;
    std::memmove(buffer_.get(), buffer_.get() + begin_, rest);
    bufferStart_ += static_cast<std::int64_t>(begin_);
    begin_ = 0;
    end_ = rest;
    const std::int64_t got =
        file_.Read(buffer_.get() + end_, static_cast<std::int64_t>(BufferSize - end_));
    if (got <= 0) {
        textEnded_ = true;
        return false;
    }
    const auto read = static_cast<std::size_t>(got);
    // A byte 0x1A ends the text.
    if (const void *eof = std::memchr(buffer_.get() + end_, 0x1A, read)) {
        end_ = static_cast<std::size_t>(static_cast<const char *>(eof) - buffer_.get());
        textEnded_ = true;
    } else {
        end_ += read;
    }
    return true;
}

bool DeckIndex::BuildSome(std::size_t bytes)
{
    if (complete_)
        return true;
    if (!file_.IsOpen())
        return false;
    const std::int64_t stopAt = bufferStart_ + static_cast<std::int64_t>(begin_) +
                                static_cast<std::int64_t>(std::min<std::size_t>(
                                    bytes, std::numeric_limits<std::int32_t>::max()));
    const char *data = buffer_.get();
    while (bufferStart_ + static_cast<std::int64_t>(begin_) < stopAt) {
        if (end_ - begin_ < LineWindow && !textEnded_) {
            Fill();
            data = buffer_.get();
            continue;
        }
        const std::size_t available = end_ - begin_;
        if (available == 0) {
            Finish();
            return true;
        }
        // As the reader does: the LF within the window ends the line when
        // the line's bytes (a CR before the LF not counted) and the LF make
        // at most 999; otherwise the line is cut after 999 bytes.
        const char *line = data + begin_;
        const std::size_t window = std::min(available, LineWindow);
        std::size_t length = std::min(available, DeckReader::MaxLineLength);
        std::size_t body = length;
        if (const void *lf = std::memchr(line, '\n', window)) {
            const auto at = static_cast<std::size_t>(static_cast<const char *>(lf) - line);
            const std::size_t bodyLength = at > 0 && line[at - 1] == '\r' ? at - 1 : at;
            if (bodyLength + 1 <= DeckReader::MaxLineLength) {
                length = at + 1;
                body = bodyLength;
            }
        }
        const char first = line[0];
        if (body > 0 && first != '\t' && first != ' ' && first != ';')
            Append(static_cast<Offset>(bufferStart_ + static_cast<std::int64_t>(begin_)));
        begin_ += length;
    }
    return false;
}

void DeckIndex::Append(Offset offset)
{
    const std::size_t block = count_ / BlockEntries;
    if (block == blocks_.size())
        blocks_.push_back(std::make_unique_for_overwrite<Offset[]>(BlockEntries));
    blocks_[block][count_ % BlockEntries] = offset;
    ++count_;
}

void DeckIndex::Finish()
{
    file_.Close();
    complete_ = true;
}

std::optional<std::size_t> DeckIndex::ItemAt(Offset offset) const
{
    // Offsets grow with the items.
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (OffsetOf(middle) < offset)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < count_ && OffsetOf(low) == offset)
        return low;
    return std::nullopt;
}

} // namespace deck
