#include "deck/DeckIndex.h"

#include "deck/DeckReader.h"
#include "deck/LfBits.h"

#include <algorithm>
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
constexpr std::size_t LineWindow = DeckReader::MaxLineLength + 1;

// The first LF in [from, limit), or nullptr.
const char *FindLf(const char *from, const char *limit)
{
    return static_cast<const char *>(
        std::memchr(from, '\n', static_cast<std::size_t>(limit - from)));
}

// The chunks the lines are found in.
constexpr std::size_t ChunkBytes = 64;

// Whether a line of `body` bytes (a CR before its LF not counted) that
// begins with `first` is an item, as the reader's skip rule has it.
bool IsItem(std::size_t body, char first)
{
    return body > 0 && first != '\t' && first != ' ' && first != ';';
}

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
    tail_ = blockEnd_ = nullptr;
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
    for (;;) {
        if (end_ - begin_ < LineWindow && !textEnded_) {
            Fill();
            continue;
        }
        if (begin_ == end_) {
            Finish();
            return true;
        }
        if (bufferStart_ + static_cast<std::int64_t>(begin_) >= stopAt)
            return false;
        // Every line that begins before `last` has the reader's whole window
        // in the buffer (or the text ends inside it).
        const std::size_t last = textEnded_ ? end_ : end_ - LineWindow + 1;
        const auto stop = static_cast<std::size_t>(stopAt - bufferStart_);
        begin_ = ScanLines(begin_, std::min(last, std::max(stop, begin_ + 1)));
    }
}

std::size_t DeckIndex::ScanLines(std::size_t from, std::size_t before)
{
    const char *const data = buffer_.get();
    const char *const end = data + end_;
    const char *const stop = data + before;
    const char *line = data + from;
    while (line < stop) {
        line = ScanShortLines(line, stop);
        if (line < stop)
            line = ScanOneLine(line, end);
    }
    return static_cast<std::size_t>(line - data);
}

const char *DeckIndex::ScanShortLines(const char *line, const char *stop)
{
    // This loop runs once for every line of the deck. Every line it takes
    // ends with an LF well inside the reader's window, so the reader's cut
    // after 999 bytes cannot apply; any other line is left to ScanOneLine.
    const char *const data = buffer_.get();
    const char *const end = data + end_;
    const auto base = static_cast<Offset>(bufferStart_);
    Offset *tail = tail_;
    Offset *blockEnd = blockEnd_;
    for (const char *chunk = line; line < stop && chunk + ChunkBytes <= end; chunk += ChunkBytes) {
        for (std::uint64_t lfs = LfBitsOf(chunk); lfs != 0 && line < stop; lfs &= lfs - 1) {
            const char *const lf = chunk + std::countr_zero(lfs);
            const auto at = static_cast<std::size_t>(lf - line);
            if (at + 1 >= DeckReader::MaxLineLength)
                break;
            const std::size_t body = at - (at > 0 && lf[-1] == '\r' ? 1 : 0);
            if (tail == blockEnd) {
                count_ += static_cast<std::size_t>(tail - tail_);
                AddBlock();
                tail = tail_;
                blockEnd = blockEnd_;
            }
            // Written always, kept only for an item: no branch to mispredict.
            *tail = base + static_cast<Offset>(line - data);
            tail += IsItem(body, *line) ? 1 : 0;
            line = lf + 1;
        }
        if (chunk + ChunkBytes - line >= static_cast<std::ptrdiff_t>(DeckReader::MaxLineLength))
            break;
    }
    count_ += static_cast<std::size_t>(tail - tail_);
    tail_ = tail;
    return line;
}

const char *DeckIndex::ScanOneLine(const char *line, const char *end)
{
    // As the reader does: the LF within the window ends the line when the
    // line's bytes (a CR before the LF not counted) and the LF make at most
    // 999; otherwise the line is cut after 999 bytes.
    const auto available = static_cast<std::size_t>(end - line);
    std::size_t length = std::min(available, DeckReader::MaxLineLength);
    std::size_t body = length;
    if (const char *lf = FindLf(line, line + std::min(available, LineWindow))) {
        const auto at = static_cast<std::size_t>(lf - line);
        const std::size_t bodyLength = at - (at > 0 && lf[-1] == '\r' ? 1 : 0);
        if (bodyLength + 1 <= DeckReader::MaxLineLength) {
            length = at + 1;
            body = bodyLength;
        }
    }
    if (IsItem(body, *line)) {
        if (tail_ == blockEnd_)
            AddBlock();
        *tail_++ = static_cast<Offset>(bufferStart_ + (line - buffer_.get()));
        ++count_;
    }
    return line + length;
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
    blocks_.push_back(NewBlock());
    tail_ = blocks_.back().get();
    blockEnd_ = tail_ + BlockEntries;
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
