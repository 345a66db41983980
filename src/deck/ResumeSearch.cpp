#include "deck/ResumeSearch.h"

#include <algorithm>
#include <optional>
#include <string>

namespace deck {

namespace {

// Whether a line begins at offset: the deck's start, or just past an LF.
bool BeginsLine(DeckFile &file, std::int64_t offset)
{
    return offset == 0 || (file.Seek(offset - 1) && file.Peek(1) == "\n");
}

// The item's text length as DeckLine::CopyTextTo gives it.
std::size_t TextLength(const DeckLine &line)
{
    if (line.textLength < line.body.size()) {
        return line.textLength;
    }
    return line.body.size() + (line.hasLf ? 1 : 0);
}

bool HasFingerprint(const DeckLine &line, const ItemFingerprint &fingerprint, std::string &scratch)
{
    if (line.IsSkipped() || TextLength(line) != fingerprint.Length) {
        return false;
    }
    line.CopyTextTo(scratch);
    return FingerprintOf(scratch) == fingerprint;
}

// Whether the first item read from offset, no further than limit, has the
// fingerprint.
bool ItemAtHasFingerprint(DeckFile &file, DeckLines &lines, std::int64_t offset, std::int64_t limit,
                          const ItemFingerprint &fingerprint)
{
    if (!file.Seek(offset)) {
        return false;
    }
    DeckLine line;
    std::string scratch;
    while (file.Position() <= limit && lines.Read(line)) {
        if (!line.IsSkipped()) {
            return HasFingerprint(line, fingerprint, scratch);
        }
    }
    return false;
}

} // namespace

ResumePoint FindResumePoint(DeckFile &file, DeckLines &lines, std::int64_t offset,
                            const ItemFingerprint &fingerprint)
{
    using Found = ResumePoint::Found;
    offset = std::max<std::int64_t>(offset, 0);
    const std::int64_t from = std::max<std::int64_t>(offset - ResumeSearchReach, 0);
    const std::int64_t to = offset + ResumeSearchReach;
    if (BeginsLine(file, offset) && ItemAtHasFingerprint(file, lines, offset, to, fingerprint)) {
        return {Found::SameItem, offset};
    }

    // The first line start in the window: the deck's start, or past an LF.
    if (from > 0 ? !(file.Seek(from - 1) && lines.SkipPastLf(to)) : !file.Seek(0)) {
        return {Found::Nothing, offset};
    }
    std::optional<std::int64_t> nearest;
    std::optional<std::int64_t> container;
    const auto distance = [offset](std::int64_t at) {
        return at > offset ? at - offset : offset - at;
    };
    DeckLine line;
    std::string scratch;
    for (;;) {
        const std::int64_t start = file.Position();
        if (start > to || (nearest && start > offset && distance(start) >= distance(*nearest))) {
            break;
        }
        if (!lines.Read(line)) {
            if (start <= offset && !container) {
                return nearest ? ResumePoint{Found::Moved, *nearest}
                               : ResumePoint{Found::PastTheEnd, start};
            }
            break;
        }
        if (start <= offset && file.Position() > offset) {
            container = start;
        }
        if (HasFingerprint(line, fingerprint, scratch) &&
            (!nearest || distance(start) < distance(*nearest))) {
            nearest = start;
        }
    }
    if (nearest) {
        return {*nearest == offset ? Found::SameItem : Found::Moved, *nearest};
    }
    if (container) {
        return {Found::Container, *container};
    }
    return {Found::Nothing, offset};
}

} // namespace deck
