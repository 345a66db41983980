// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckReader.h"

#include "deck/ResumeSearch.h"
#include "deck/Utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace deck {

// Steps through a deck's items in an endless round, starting at the first item, a resumed place or
// a random line. Opening or moving sets index_ and the file position, then ReadNextItem fills
// result_, which is returned by reference and overwritten by the next call. index_ counts from
// where reading was entered, so numbers match the deck only while startedAtFirstItem_ holds.
// Stepping back relies on sparse offsets in marks_ and rereads forward from one. Changes on disk
// lead through Reload, which finds the shown item again by its fingerprint.
const ReadResult &DeckReader::Open(const std::filesystem::path &path, bool resume,
                                   Offset resumeOffset,
                                   const std::optional<ItemFingerprint> &fingerprint)
{
    Close();
    if (const auto failure = OpenFile(path)) {
        return Answer(*failure);
    }
    index_ = 0;
    startedAtFirstItem_ = !resume;
    if (!resume) {
        RecordEntry(0);
    } else if (fingerprint) {
        ResumeAt(resumeOffset, fingerprint);
    } else {
        RecordEntry(resumeOffset);
        if (resumeOffset > 0 && SeekTo(resumeOffset)) {
            CheckFrontLater(resumeOffset);
        } else if (resumeOffset > 0) {
            // Where the seek is refused, read up to the offset, so that a 0x1A
            // in front of it still ends the deck.
            while (file_.Position() < resumeOffset) {
                const auto left = static_cast<std::size_t>(resumeOffset - file_.Position());
                const std::string_view bytes = file_.Peek(std::min(left, DeckFile::BufferSize));
                // The text ended in front of the offset; ReadNextItem then meets the end and wraps
                // to the first item.
                if (bytes.empty()) {
                    break;
                }
                file_.Skip(bytes.size());
            }
        } else if (resumeOffset < 0) {
            SeekTo(resumeOffset);
        }
    }
    return ReadNextItem();
}

const ReadResult &DeckReader::OpenAtRandomItem(const std::filesystem::path &path,
                                               std::uint32_t random)
{
    Close();
    if (const auto failure = OpenFile(path)) {
        return Answer(*failure);
    }
    index_ = 0;
    // Scales random from 32 bits to the file's size: 1000 bytes and 0x80000000 give offset 500.
    // The item is picked by bytes, so one behind a long line comes up more often.
    const auto offset =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(file_.Size()) * random) >> 32);
    const std::optional<std::int64_t> lineStart = LineStartFrom(offset);
    // Without a line start behind the offset, as when it falls in the last line, reading begins at
    // the first item and numbers count from there.
    startedAtFirstItem_ = !lineStart;
    if (lineStart) {
        RecordEntry(static_cast<Offset>(*lineStart));
        CheckFrontLater(*lineStart);
    } else {
        RecordEntry(0);
        SeekTo(0);
    }
    return ReadNextItem();
}

// Searches from offset - 1, so that an offset already at a line's start is kept: with an LF at
// 499, offset 500 gives 500. Only starts behind an LF are found, not those made by cutting a long
// line. Gives nothing where the first line would do, where no LF follows, or where the LF is the
// file's last byte.
std::optional<std::int64_t> DeckReader::LineStartFrom(std::int64_t offset)
{
    // A byte-order mark is no line; the first line begins behind it.
    const auto markEnd =
        static_cast<std::int64_t>(lines_.HasByteOrderMark() ? Utf8ByteOrderMark.size() : 0);
    if (offset <= markEnd || !SeekTo(offset - 1) || !lines_.SkipPastLf(file_.Size())) {
        return std::nullopt;
    }
    const std::int64_t lineStart = file_.Position();
    return lineStart < file_.Size() ? std::optional(lineStart) : std::nullopt;
}

// Returns the reason for a failure, or nothing on success. ReadHead has to run before any line is
// read: it sets the lean and byte-order mark that lines are cut by, and leaves the file at offset
// 0.
std::optional<ReadOutcome> DeckReader::OpenFile(const std::filesystem::path &path)
{
    if (!file_.Open(path)) {
        return file_.RefusedAsWaiting() ? ReadOutcome::WouldWait : ReadOutcome::NotOpen;
    }
    if (file_.Size() > std::numeric_limits<Offset>::max()) {
        // Its offsets could not be numbered.
        file_.Close();
        return ReadOutcome::TooLarge;
    }
    path_ = path;
    stamp_ = StampOf(path);
    lines_.ReadHead();
    return std::nullopt;
}

// The fingerprint must be set, as it is dereferenced unchecked; both callers test it first.
void DeckReader::ResumeAt(Offset resumeOffset, const std::optional<ItemFingerprint> &fingerprint)
{
    const ResumePoint point = FindResumePoint(file_, lines_, resumeOffset, *fingerprint);
    using Found = ResumePoint::Found;
    switch (point.What) {
    case Found::SameItem:
    case Found::Moved:
    case Found::Container:
        RecordEntry(static_cast<Offset>(point.Offset));
        break;
    case Found::PastTheEnd:
    case Found::Nothing:
        // Reading from there meets the end and wraps to the first item, or
        // goes on from the offset.
        RecordEntry(resumeOffset);
        break;
    }
    // The search has moved the file, so it is placed anew. Reading from 0 passes over the front
    // itself and needs no later check.
    if (!SeekTo(point.Offset)) {
        SeekTo(0);
    } else {
        CheckFrontLater(point.Offset);
    }
}

// The offset may lie behind the end of the file, so the scan is capped at its size.
void DeckReader::CheckFrontLater(std::int64_t offset)
{
    // Shown at once, however far into the deck: the bytes in front are
    // checked for a 0x1A afterwards (CheckFront).
    frontScan_.Start(path_, std::min(offset, file_.Size()));
}

// Both size and time are needed: an error in either gives no stamp, so a half-filled one is never
// compared.
std::optional<DeckReader::FileStamp> DeckReader::StampOf(const std::filesystem::path &path)
{
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    stamp.modified = std::filesystem::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    return stamp;
}

bool DeckReader::ChangedOnDisk() const
{
    const std::time_t now = Now();
    // The disk is looked at no more than once for the same value of Now(), which keeps quick
    // stepping cheap. A change missed here still differs from stamp_ at a later look.
    if (!stamp_ || now == lastLook_) {
        return false;
    }
    lastLook_ = now;
    // A deck that cannot be looked at now (moved away, say) is read on from
    // the open file.
    const std::optional<FileStamp> stamp = StampOf(path_);
    return stamp && *stamp != *stamp_;
}

const ReadResult &DeckReader::Reload()
{
    // Taken before Close, which resets both the fingerprint and currentEntry_.
    const std::optional<ItemFingerprint> shown = ShownFingerprint();
    const Offset shownOffset = currentEntry_;
    const std::filesystem::path path = path_;
    Close();
    if (const auto failure = OpenFile(path)) {
        Answer(*failure);
        // Set after Answer, which clears the flag; the same holds for ReadNextItem below.
        result_.Reloaded = true;
        return result_;
    }
    index_ = 0;
    count_ = 0;
    // index_ restarts at 0 on the item shown, wherever it stands, so item numbers no longer count
    // from the deck's first.
    startedAtFirstItem_ = false;
    if (shown) {
        ResumeAt(shownOffset, shown);
    } else {
        RecordEntry(0);
        SeekTo(0);
    }
    ReadNextItem();
    result_.Reloaded = true;
    return result_;
}

// Reads on to the next line that is not skipped, going back to offset 0 at the end of the text. A
// second end within one call means that a whole pass found no item, which stops the loop.
const ReadResult &DeckReader::ReadNextItem()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    bool wrapped = false;
    DeckLine line;
    for (;;) {
        if (!lines_.Read(line)) {
            if (!SeekTo(0)) {
                Answer(ReadOutcome::RewindFailed);
                result_.Wrapped = wrapped;
                return result_;
            }
            allItemsSeen_ = true;
            // index_ already stands for the item that was not found, so it equals the number
            // passed: after the third and last item Next makes it 3, and count_ becomes 3. An
            // empty pass leaves 0, so no jump is allowed.
            count_ = index_;
            index_ = 0;
            RecordEntry(0);
            if (wrapped) {
                // A whole pass from the start found nothing to show.
                Answer(ReadOutcome::EmptyDeck);
                result_.Wrapped = true;
                return result_;
            }
            wrapped = true;
            continue;
        }
        if (!line.IsSkipped()) {
            result_.Outcome = ReadOutcome::Item;
            result_.Wrapped = wrapped;
            result_.Reloaded = false;
            line.CopyTextTo(result_.Text);
            result_.Lean = lines_.Lean();
            // The fingerprint is worked out from the text only when needed: by Answer before it
            // clears the text, or by ShownFingerprint.
            fingerprintInResult_ = true;
            return result_;
        }
    }
}

const ReadResult &DeckReader::First()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    const bool reloaded = ChangedOnDisk();
    // A reload that shows no item is the answer itself; otherwise its item is replaced by the
    // first one.
    if (reloaded && !Reload().HasItem()) {
        return result_;
    }
    index_ = 0;
    RecordEntry(0);
    SeekTo(0);
    ReadNextItem();
    result_.Reloaded = reloaded;
    return result_;
}

const ReadResult &DeckReader::Next()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    const bool reloaded = ChangedOnDisk();
    if (reloaded && (!Reload().HasItem() || result_.Wrapped)) {
        // Nothing to go on from, or the shown item gave way to the first.
        return result_;
    }
    ++index_;
    // The file stands just behind the shown item, also after a reload, which has read that item
    // again. The entry may therefore point at skipped lines in front of the next item.
    RecordEntry(Tell());
    ReadNextItem();
    result_.Reloaded = reloaded;
    return result_;
}

const ReadResult &DeckReader::Previous()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    if (index_ <= 0) {
        return Answer(ReadOutcome::Refused);
    }
    // The marks belong to the file as it was, and a reload restarts at index 0, so the shown item
    // is given again instead of a step back. JumpTo does likewise.
    if (ChangedOnDisk()) {
        return Reload();
    }
    --index_;
    MoveToEntry(index_);
    return ReadNextItem();
}

const ReadResult &DeckReader::JumpTo(int number)
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    if (!CanJumpTo(number)) {
        return Answer(ReadOutcome::Refused);
    }
    if (ChangedOnDisk()) {
        return Reload();
    }
    index_ = number - 1;
    MoveToEntry(index_);
    return ReadNextItem();
}

// Offset should be a line's start, or the first item read is the tail of a line. Numbering
// restarts here, so JumpTo is refused afterwards.
const ReadResult &DeckReader::ReadFrom(Offset offset)
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    index_ = 0;
    startedAtFirstItem_ = false;
    RecordEntry(offset);
    SeekTo(offset);
    return ReadNextItem();
}

// count_ is the deck's total only if counting began at the first item and the end has been met
// since opening.
bool DeckReader::CanJumpTo(int number) const
{
    return IsOpen() && startedAtFirstItem_ && allItemsSeen_ && number >= 1 && number <= count_;
}

DeckReader::Offset DeckReader::Tell() const
{
    return IsOpen() ? static_cast<Offset>(file_.Position()) : 0;
}

// Meant to be called again and again with small slices. A found 0x1A becomes the end of the text
// for later reads; the item already in result_ stays.
void DeckReader::CheckFront(std::size_t bytes)
{
    const std::int64_t found = frontScan_.Continue(bytes);
    if (found >= 0) {
        file_.EndTextAt(found);
    }
}

// count_ and result_ keep their values; clearing allItemsSeen_ stops the old count from permitting
// jumps.
void DeckReader::Close()
{
    file_.Close();
    stamp_.reset();
    shownFingerprint_.reset();
    fingerprintInResult_ = false;
    frontScan_.Stop();
    allItemsSeen_ = false;
    index_ = 0;
    currentEntry_ = 0;
}

std::optional<ItemFingerprint> DeckReader::ShownFingerprint() const
{
    if (fingerprintInResult_) {
        return FingerprintOf(result_.Text);
    }
    return shownFingerprint_;
}

// Gives an outcome without an item. The fingerprint has to be taken before the text is cleared, so
// that a later Reload can still find the item last shown.
const ReadResult &DeckReader::Answer(ReadOutcome outcome)
{
    if (fingerprintInResult_) {
        // The item stays on show; its text goes.
        shownFingerprint_ = FingerprintOf(result_.Text);
        fingerprintInResult_ = false;
    }
    result_.Outcome = outcome;
    result_.Wrapped = false;
    result_.Reloaded = false;
    result_.Text.clear();
    return result_;
}

bool DeckReader::SeekTo(std::int64_t offset)
{
    return file_.Seek(offset);
}

// Passes one item by the same skip rule as ReadNextItem, but neither copies its text nor wraps at
// the end.
bool DeckReader::SkipItem()
{
    DeckLine line;
    while (lines_.Read(line)) {
        if (!line.IsSkipped()) {
            return true;
        }
    }
    return false;
}

// The slot must hold the entry of its group's first index, since MoveToEntry counts items from
// there; a call from mid-group would overwrite it with a later offset.
void DeckReader::AddMark(Offset offset)
{
    const auto mark = static_cast<std::size_t>(index_ / EntriesPerMark);
    if (mark >= marks_.size()) {
        marks_.resize(mark + 1);
    }
    marks_[mark] = offset;
}

// Goes to the nearest mark at or before index and skips items from there. Were EntriesPerMark 100,
// index 250 would start at marks_[2], entry 200, and skip 50 items.
void DeckReader::MoveToEntry(int index)
{
    const auto mark = static_cast<std::size_t>(index / EntriesPerMark);
    if (mark < marks_.size() && SeekTo(marks_[mark])) {
        // Entry i + 1 is where the item read from entry i ends.
        for (int i = index - index % EntriesPerMark; i < index; ++i) {
            // The text ended early; the ReadNextItem that follows wraps to the first item.
            if (!SkipItem()) {
                break;
            }
        }
    }
    // Where the seek failed, reading goes on from where the file stands.
    currentEntry_ = Tell();
}

} // namespace deck
