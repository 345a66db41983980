// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckReader.h"

#include "deck/ResumeSearch.h"
#include "deck/Utf8.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace deck {

// Moves a cursor over the items of an open deck. A move sets m_index, records the offset the item
// is read from, positions the file and calls ReadNextItem, in that order, because RecordEntry
// files the offset under the current m_index. ReadNextItem tries the short path first, then the
// loop that knows every rule; TakeItem or Answer fills the one shared m_result. Both clear
// Reloaded, so a move that reopened the deck sets that flag again after reading.
const ReadResult &DeckReader::Open(const std::filesystem::path &path, bool resume,
                                   Offset resumeOffset,
                                   const std::optional<ItemFingerprint> &fingerprint)
{
    // Also drops the old fingerprint, so that a failed open does not take one from the previous
    // deck's text.
    Close();
    if (const auto failure = OpenFile(path)) {
        return Answer(*failure);
    }
    m_index = 0;
    m_startedAtFirstItem = !resume;
    if (!resume) {
        // No seek is needed here: OpenFile leaves the file at offset 0.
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
            while (m_file.Position() < resumeOffset) {
                // Each piece is held to what is left before the offset, so the file never passes
                // it.
                const auto left = static_cast<std::size_t>(resumeOffset - m_file.Position());
                const std::string_view bytes = m_file.Peek(std::min(left, DeckFile::BufferSize));
                // The text ends before the offset; ReadNextItem then wraps to the first item.
                if (bytes.empty()) {
                    break;
                }
                m_file.Skip(bytes.size());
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
    m_index = 0;
    // Multiplied in 64 bits before the shift: with a size of 1000 and random 2147483648 (half of
    // 2^32) the offset is 500. As random is below 2^32, the offset stays below the size of any
    // deck that is not empty.
    const auto offset =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(m_file.Size()) * random) >> 32);
    const std::optional<std::int64_t> lineStart = LineStartFrom(offset);
    m_startedAtFirstItem = !lineStart;
    if (lineStart) {
        RecordEntry(static_cast<Offset>(*lineStart));
        CheckFrontLater(*lineStart);
    } else {
        // LineStartFrom may have left the file anywhere, so reading has to be set back to the
        // start.
        RecordEntry(0);
        SeekTo(0);
    }
    return ReadNextItem();
}

std::optional<std::int64_t> DeckReader::LineStartFrom(std::int64_t offset)
{
    // A byte-order mark is no line; the first line begins behind it.
    const auto markEnd =
        static_cast<std::int64_t>(m_lines.HasByteOrderMark() ? Utf8ByteOrderMark.size() : 0);
    // The search begins one byte early so that a line starting exactly at offset is found. In
    // "ab\ncd\n", offset 3 looks from byte 2, passes the LF there and gives 3; offset 4 passes the
    // LF at byte 5 and arrives at 6, the file's size, where no line begins.
    if (offset <= markEnd || !SeekTo(offset - 1) || !m_lines.SkipPastLf(m_file.Size())) {
        return std::nullopt;
    }
    const std::int64_t lineStart = m_file.Position();
    return lineStart < m_file.Size() ? std::optional(lineStart) : std::nullopt;
}

std::optional<ReadOutcome> DeckReader::OpenFile(const std::filesystem::path &path)
{
    if (!m_file.Open(path)) {
        return m_file.RefusedAsWaiting() ? ReadOutcome::WouldWait : ReadOutcome::NotOpen;
    }
    if (m_file.Size() > std::numeric_limits<Offset>::max()) {
        // Its offsets could not be numbered.
        m_file.Close();
        return ReadOutcome::TooLarge;
    }
    m_path = path;
    // Left empty when the file cannot be looked at; ChangedOnDisk then reports no change for this
    // deck.
    m_stamp = StampOf(path);
    m_lines.ReadHead();
    return std::nullopt;
}

// The fingerprint must hold a value: it is dereferenced without a check.
void DeckReader::ResumeAt(Offset resumeOffset, const std::optional<ItemFingerprint> &fingerprint)
{
    const ResumePoint point = FindResumePoint(m_file, m_lines, resumeOffset, *fingerprint);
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
    if (!SeekTo(point.Offset)) {
        SeekTo(0);
    } else {
        CheckFrontLater(point.Offset);
    }
}

// The offset is held to the file's size, since a resume offset may lie past the end.
void DeckReader::CheckFrontLater(std::int64_t offset)
{
    // Shown at once, however far into the deck: the bytes in front are
    // checked for a 0x1A afterwards (CheckFront).
    m_frontScan.Start(m_path, std::min(offset, m_file.Size()));
}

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
    // Whole seconds: of moves at 100, 100 and 101, the first and the third look at the disk.
    const std::time_t now = Now();
    if (!m_stamp || now == m_lastLook) {
        return false;
    }
    m_lastLook = now;
    // A deck that cannot be looked at now (moved away, say) is read on from
    // the open file.
    const std::optional<FileStamp> stamp = StampOf(m_path);
    return stamp && *stamp != *m_stamp;
}

const ReadResult &DeckReader::Reload()
{
    // Taken before Close, which clears both the fingerprint and the entry offset.
    const std::optional<ItemFingerprint> shown = ShownFingerprint();
    const Offset shownOffset = m_currentEntry;
    const std::filesystem::path path = m_path;
    Close();
    if (const auto failure = OpenFile(path)) {
        Answer(*failure);
        m_result.Reloaded = true;
        return m_result;
    }
    m_index = 0;
    m_count = 0;
    m_startedAtFirstItem = false;
    if (shown) {
        ResumeAt(shownOffset, shown);
    } else {
        RecordEntry(0);
        SeekTo(0);
    }
    ReadNextItem();
    m_result.Reloaded = true;
    return m_result;
}

const ReadResult &DeckReader::ReadNextItem()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    // When this declines a line it has read nothing, so the full rules start from the same
    // position.
    if (m_lines.ReadShortItem(m_result.Text)) [[likely]] {
        return TakeItem(false);
    }
    return ReadNextItemUnderEveryRule();
}

const ReadResult &DeckReader::ReadNextItemUnderEveryRule()
{
    // Ends the loop on a deck without items: the first end of text goes back to offset 0, the
    // second proves that a whole pass found nothing.
    bool wrapped = false;
    DeckLine line;
    for (;;) {
        if (!m_lines.Read(line)) {
            if (!SeekTo(0)) {
                Answer(ReadOutcome::RewindFailed);
                m_result.Wrapped = wrapped;
                return m_result;
            }
            m_allItemsSeen = true;
            // Next has already raised m_index past the last item, so it equals the number of
            // items: after items 0, 1 and 2 it stands at 3.
            m_count = m_index;
            m_index = 0;
            RecordEntry(0);
            if (wrapped) {
                // A whole pass from the start found nothing to show.
                Answer(ReadOutcome::EmptyDeck);
                m_result.Wrapped = true;
                return m_result;
            }
            wrapped = true;
            continue;
        }
        if (!line.IsSkipped()) {
            // Text is overwritten only once an item is found; until then Answer can still take the
            // fingerprint of the item shown before.
            line.CopyTextTo(m_result.Text);
            return TakeItem(wrapped);
        }
    }
}

const ReadResult &DeckReader::TakeItem(bool wrapped)
{
    m_result.Outcome = ReadOutcome::Item;
    m_result.Wrapped = wrapped;
    m_result.Reloaded = false;
    m_result.Lean = m_lines.Lean();
    // From here the fingerprint comes from Text, and any value in m_shownFingerprint is out of
    // date.
    m_fingerprintInResult = true;
    return m_result;
}

const ReadResult &DeckReader::First()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    const bool reloaded = ChangedOnDisk();
    if (reloaded && !Reload().HasItem()) {
        return m_result;
    }
    m_index = 0;
    RecordEntry(0);
    SeekTo(0);
    ReadNextItem();
    m_result.Reloaded = reloaded;
    return m_result;
}

const ReadResult &DeckReader::Next()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    const bool reloaded = ChangedOnDisk();
    // Wrapped after a reload means the first item has just been read; stepping on would pass over
    // it unseen.
    if (reloaded && (!Reload().HasItem() || m_result.Wrapped)) {
        // Nothing to go on from, or the shown item gave way to the first.
        return m_result;
    }
    ++m_index;
    // The entry is where the previous item's line ended, so comment lines may stand between it and
    // the item; reading from it again skips them again.
    RecordEntry(Tell());
    ReadNextItem();
    m_result.Reloaded = reloaded;
    return m_result;
}

const ReadResult &DeckReader::Previous()
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    // Checked before the disk is looked at, so a refused move does not reopen the deck.
    if (m_index <= 0) {
        return Answer(ReadOutcome::Refused);
    }
    if (ChangedOnDisk()) {
        return Reload();
    }
    --m_index;
    MoveToEntry(m_index);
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
    m_index = number - 1;
    MoveToEntry(m_index);
    return ReadNextItem();
}

const ReadResult &DeckReader::ReadFrom(Offset offset)
{
    if (!IsOpen()) {
        return Answer(ReadOutcome::NotOpen);
    }
    // Set before RecordEntry, so that the offset becomes mark 0 of the new numbering.
    m_index = 0;
    m_startedAtFirstItem = false;
    RecordEntry(offset);
    SeekTo(offset);
    return ReadNextItem();
}

bool DeckReader::CanJumpTo(int number) const
{
    return IsOpen() && m_startedAtFirstItem && m_allItemsSeen && number >= 1 && number <= m_count;
}

DeckReader::Offset DeckReader::Tell() const
{
    return IsOpen() ? static_cast<Offset>(m_file.Position()) : 0;
}

void DeckReader::CheckFront(std::size_t bytes)
{
    const std::int64_t found = m_frontScan.Continue(bytes);
    // Zero counts as found: the 0x1A may be the very first byte.
    if (found >= 0) {
        m_file.EndTextAt(found);
    }
}

// m_path, m_marks and m_count keep their values. Old marks do no harm to a new numbering, which
// overwrites each slot as its index is reached.
void DeckReader::Close()
{
    m_file.Close();
    m_stamp.reset();
    m_shownFingerprint.reset();
    m_fingerprintInResult = false;
    m_frontScan.Stop();
    m_allItemsSeen = false;
    m_index = 0;
    m_currentEntry = 0;
}

std::optional<ItemFingerprint> DeckReader::ShownFingerprint() const
{
    if (m_fingerprintInResult) {
        return FingerprintOf(m_result.Text);
    }
    return m_shownFingerprint;
}

const ReadResult &DeckReader::Answer(ReadOutcome outcome)
{
    // Must come before Text is cleared. On a second failure in a row the flag is already false,
    // and the saved fingerprint stays.
    if (m_fingerprintInResult) {
        // The item stays on show; its text goes.
        m_shownFingerprint = FingerprintOf(m_result.Text);
        m_fingerprintInResult = false;
    }
    m_result.Outcome = outcome;
    m_result.Wrapped = false;
    m_result.Reloaded = false;
    m_result.Text.clear();
    return m_result;
}

bool DeckReader::SeekTo(std::int64_t offset)
{
    return m_file.Seek(offset);
}

bool DeckReader::SkipItem()
{
    DeckLine line;
    while (m_lines.Read(line)) {
        if (!line.IsSkipped()) {
            return true;
        }
    }
    return false;
}

void DeckReader::AddMark(Offset offset)
{
    // Called for multiples of EntriesPerMark: index 128 goes to slot 2.
    const auto mark = static_cast<std::size_t>(m_index / EntriesPerMark);
    if (mark >= m_marks.size()) {
        m_marks.resize(mark + 1);
    }
    m_marks[mark] = offset;
}

// Goes to the nearest mark at or before index and reads forward, past 63 items at most. For index
// 130 it seeks to mark 2, the entry of 128, and skips items 128 and 129. The caller sets m_index
// and reads the item afterwards.
void DeckReader::MoveToEntry(int index)
{
    const auto mark = static_cast<std::size_t>(index / EntriesPerMark);
    if (mark < m_marks.size() && SeekTo(m_marks[mark])) {
        // Entry i + 1 is where the item read from entry i ends.
        for (int i = index - index % EntriesPerMark; i < index; ++i) {
            if (!SkipItem()) {
                break;
            }
        }
    }
    // Where the seek failed, reading goes on from where the file stands.
    m_currentEntry = Tell();
}

} // namespace deck
