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

namespace {

// Where a line with no LF within reach is cut: after its 999th byte, or, in
// a line read as UTF-8, in front of the character that byte would split. A
// line of nothing but one such character cannot be: its head is 999 bytes.
std::size_t CutLength(std::string_view bytes, DeckEncoding lean)
{
    std::size_t cut = DeckLines::MaxLineLength;
    if (ClassifyLine(bytes.substr(0, cut), lean, true) != LineEncoding::Utf8) {
        return cut;
    }
    while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(bytes[cut]))) {
        --cut;
    }
    return cut;
}

} // namespace

LineCut CutLine(std::string_view bytes, std::size_t lf, DeckEncoding lean)
{
    LineCut cut;
    if (lf < bytes.size()) {
        const bool cr = lf > 0 && bytes[lf - 1] == '\r';
        const std::size_t bodyLength = cr ? lf - 1 : lf;
        // The LF ends the line when the line's bytes and the LF make 999 at most.
        if (bodyLength + 1 <= DeckLines::MaxLineLength) {
            cut.bodyLength = bodyLength;
            cut.consumed = lf + 1;
            cut.hasLf = true;
            cut.lfFollowsBody = !cr;
            return cut;
        }
    }
    // No LF within reach: the line is cut, and its rest is the next line (or
    // it is the last line, shorter and without LF).
    cut.bodyLength =
        bytes.size() > DeckLines::MaxLineLength ? CutLength(bytes, lean) : bytes.size();
    cut.consumed = cut.bodyLength;
    return cut;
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
    const LineCut cut = CutLine(bytes, file_.BytesBeforeLf(bytes.size()), lean_);
    line.hasLf = cut.hasLf;
    line.lfFollowsBody = cut.lfFollowsBody;
    line.body = bytes.substr(0, cut.bodyLength);
    line.textLength = file_.BytesBeforeZero(cut.bodyLength);
    file_.Skip(cut.consumed);
    return true;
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
