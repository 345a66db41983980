#include "deck/DeckLines.h"

#include "deck/Utf8.h"

#include <algorithm>
#include <cstring>

namespace deck {

void DeckLine::CopyTextTo(std::string &text) const
{
    if (textLength < body.size()) {
        // A zero byte ends the text; the rest of the line is dropped.
        text.assign(body.data(), textLength);
    } else if (lfFollowsBody) {
        text.assign(body.data(), body.size() + 1);
    } else if (hasLf) {
        // A CR stands between the body and its LF: copied with the body, it
        // becomes the LF of the text.
        text.assign(body.data(), body.size() + 1);
        text.back() = '\n';
    } else {
        text.assign(body);
    }
}

void DeckLines::ReadHead()
{
    file_.Seek(0);
    // No more than the lean looks at: opening reads the same, however large
    // the deck.
    const std::string_view head = file_.Peek(DeckHeadLength);
    byteOrderMark_ = head.starts_with(Utf8ByteOrderMark);
    lean_ = DeckEncodingOf(head);
}

bool DeckLines::Read(DeckLine &line)
{
    if (byteOrderMark_ && file_.Position() == 0 &&
        file_.Peek(Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) {
        file_.Skip(Utf8ByteOrderMark.size());
    }
    // 999 bytes of a line, and room for a CR that is dropped in front of its
    // LF (or the byte behind a cut).
    const std::string_view bytes = file_.Peek(MaxLineLength + 1);
    if (bytes.empty()) {
        return false;
    }
    std::size_t length = std::min(bytes.size(), MaxLineLength);
    std::size_t consumed = length;
    line.hasLf = false;
    line.lfFollowsBody = false;
    if (const std::size_t at = file_.BytesBeforeLf(bytes.size()); at < bytes.size()) {
        const bool cr = at > 0 && bytes[at - 1] == '\r';
        const std::size_t bodyLength = cr ? at - 1 : at;
        if (bodyLength + 1 <= MaxLineLength) {
            length = bodyLength;
            consumed = at + 1;
            line.hasLf = true;
            line.lfFollowsBody = !cr;
        }
    }
    if (!line.hasLf && bytes.size() > MaxLineLength) {
        // No LF within reach: the line is cut, and its rest is the next line.
        length = CutLength(bytes);
        consumed = length;
    }
    line.body = bytes.substr(0, length);
    line.textLength = file_.BytesBeforeZero(length);
    file_.Skip(consumed);
    return true;
}

std::size_t DeckLines::CutLength(std::string_view bytes) const
{
    std::size_t cut = MaxLineLength;
    const std::string_view head = bytes.substr(0, cut);
    if (ClassifyLine(head, lean_, true) != LineEncoding::Utf8) {
        return cut;
    }
    // Back to the first byte of the character the cut would split. A line
    // of nothing but one such character cannot be: its head is 999 bytes.
    while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(bytes[cut]))) {
        --cut;
    }
    return cut;
}

bool DeckLines::SkipPastLf(std::int64_t limit)
{
    while (file_.Position() < limit) {
        const auto left = static_cast<std::size_t>(limit - file_.Position());
        const std::string_view bytes = file_.Peek(std::min(left, DeckFile::BufferSize));
        if (bytes.empty()) {
            return false;
        }
        const void *lf = std::memchr(bytes.data(), '\n', bytes.size());
        if (lf != nullptr) {
            file_.Skip(static_cast<std::size_t>(static_cast<const char *>(lf) - bytes.data()) + 1);
            return true;
        }
        file_.Skip(bytes.size());
    }
    return false;
}

} // namespace deck
