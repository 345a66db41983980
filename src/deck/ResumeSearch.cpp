// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ResumeSearch.h"

#include <algorithm>
#include <optional>
#include <string>

namespace deck {

namespace {

constexpr std::int64_t FirstReach = 4 * 1024;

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

// What one pass over the lines that begin within reach of an offset found.
struct WindowScan
{
    bool synced = false;                   // a line start was found in the window
    std::optional<std::int64_t> nearest;   // the nearest item with the fingerprint
    std::optional<std::int64_t> container; // the line that holds the offset
    std::optional<std::int64_t> textEnd;   // the text ends here, at or before the offset
};

WindowScan ScanWindow(DeckFile &file, DeckLines &lines, std::int64_t offset, std::int64_t reach,
                      const ItemFingerprint &fingerprint)
{
    WindowScan scan;
    const std::int64_t from = std::max<std::int64_t>(offset - reach, 0);
    const std::int64_t to = offset + reach;
    // The first line start in the window: the deck's start, or past an LF.
    scan.synced = from > 0 ? file.Seek(from - 1) && lines.SkipPastLf(to) : file.Seek(0);
    if (!scan.synced) {
        return scan;
    }
    const auto distance = [offset](std::int64_t at) {
        return at > offset ? at - offset : offset - at;
    };
    DeckLine line;
    std::string scratch;
    for (;;) {
        const std::int64_t start = file.Position();
        if (start > to ||
            (scan.nearest && start > offset && distance(start) >= distance(*scan.nearest))) {
            break;
        }
        if (!lines.Read(line)) {
            if (start <= offset && !scan.container) {
                scan.textEnd = start;
            }
            break;
        }
        if (start <= offset && file.Position() > offset) {
            scan.container = start;
        }
        if (HasFingerprint(line, fingerprint, scratch) &&
            (!scan.nearest || distance(start) < distance(*scan.nearest))) {
            scan.nearest = start;
        }
    }
    return scan;
}

} // namespace

ResumePoint FindResumePoint(DeckFile &file, DeckLines &lines, std::int64_t offset,
                            const ItemFingerprint &fingerprint)
{
    using Found = ResumePoint::Found;
    offset = std::max<std::int64_t>(offset, 0);
    if (BeginsLine(file, offset) &&
        ItemAtHasFingerprint(file, lines, offset, offset + ResumeSearchReach, fingerprint)) {
        return {Found::SameItem, offset};
    }
    // Windows that grow fourfold up to the reach: a small edit costs a small
    // read. Every line that begins within a window is looked at, so the first
    // window with a match holds the nearest one.
    WindowScan scan;
    for (std::int64_t reach = FirstReach;; reach = std::min(reach * 4, ResumeSearchReach)) {
        scan = ScanWindow(file, lines, offset, reach, fingerprint);
        if (scan.nearest) {
            return {*scan.nearest == offset ? Found::SameItem : Found::Moved, *scan.nearest};
        }
        if (reach == ResumeSearchReach) {
            break;
        }
    }
    if (scan.container) {
        return {Found::Container, *scan.container};
    }
    if (scan.textEnd) {
        return {Found::PastTheEnd, *scan.textEnd};
    }
    return {Found::Nothing, offset};
}

} // namespace deck
