// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckFile.h"
#include "deck/DeckLines.h"
#include "deck/EndMarkScan.h"
#include "deck/ItemFingerprint.h"
#include "deck/TextEncoding.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace deck {

enum class ReadOutcome
{
    Item,         // an item was read; Text holds it
    NotOpen,      // the reader is not open (or Open failed); nothing changed
    Refused,      // the move is not offered now (Previous at the first index, JumpTo out of
                  // range or before the whole deck was seen); nothing changed
    RewindFailed, // the deck ended and could not be read again from its start
    EmptyDeck,    // the deck holds no item: a whole pass from its start found none
    TooLarge,     // the deck is larger than an Offset can number (2 GiB); the reader
                  // is closed
    WouldWait,    // the file's first read would wait for data to arrive (a device of
                  // the system that looks like a file); the reader is closed
};

struct ReadResult
{
    ReadOutcome Outcome = ReadOutcome::NotOpen;
    bool Wrapped = false;  // the read passed the end of the deck and restarted
    bool Reloaded = false; // the deck had changed on disk and was opened again first
    std::string Text;      // the item as read (its own bytes), with its LF if it had one
    DeckEncoding Lean = DeckEncoding::ShiftJis; // the deck's, for lines that read both ways
    bool HasItem() const { return Outcome == ReadOutcome::Item; }
    // How Text is to be read (ClassifyLine); worked out on asking, as only
    // the item on show needs it.
    LineEncoding Encoding() const { return ClassifyLine(Text, Lean); }
};

// Reads a deck one item at a time straight from its file and keeps a cursor
// over the items: their 0-based Index in the current numbering, the offsets
// from which they were read (to step back and jump), and the wrap from the
// end of the deck to its first item. The deck is never loaded: memory stays
// one fixed read buffer plus a small table of offsets.
//
// Deck lines end with LF or CR LF (the CR is dropped); a line longer than
// 999 bytes is cut and its rest is read as the next line; a byte 0x1A ends
// the deck; lines beginning with TAB, LF, space or ';' are not items; a zero
// byte ends an item's text. Each line is read in the encoding that
// ClassifyLine gives it (Shift-JIS or UTF-8); a UTF-8 byte-order mark at the
// start belongs to no line. (A deck resumed at an offset learns of a 0x1A in
// front of it only through CheckFront.)
//
// Every move but ReadNextItem first looks whether the deck file changed on
// disk (its size or modification time), once a second at most, so that a
// pass through a large deck is not held up by it while a learner's next move
// always looks. If it did, the deck is opened again,
// so that nothing read before the change is shown, and the item shown last is
// looked for as a resume looks for it (FindResumePoint); the numbering starts
// again from it, as after a resume. Next then goes on from it; Previous and
// JumpTo, whose offsets are gone, answer with it; First reads the first item.
//
// Every move answers with the reader's own ReadResult, which stays valid and
// unchanged until the next move; copy it to keep it longer. Reusing one
// result keeps a pass through a large deck free of allocations.
class DeckReader
{
public:
    using Offset = std::int32_t;

    DeckReader() = default;
    virtual ~DeckReader() = default;
    DeckReader(const DeckReader &) = delete;
    DeckReader &operator=(const DeckReader &) = delete;

    // Opens the deck and reads its first item: from offset 0, or, when
    // resuming, from resumeOffset (that item is then numbered 1). Clears
    // AllItemsSeen first. NotOpen when the file cannot be opened, TooLarge
    // when it is larger than an Offset can number, WouldWait when its first
    // read would wait for data; the reader is then closed.
    //
    // Resuming with the fingerprint of the item shown from resumeOffset:
    // that item, if it is still there; else the nearest item with that
    // fingerprint within reach of the offset; else the item of the line that
    // holds the offset, read from the line's start; the first item when the
    // deck now ends before the offset (FindResumePoint). Without a
    // fingerprint, reading simply goes on from resumeOffset.
    const ReadResult &Open(const std::filesystem::path &path, bool resume, Offset resumeOffset,
                           const std::optional<ItemFingerprint> &fingerprint = std::nullopt);

    // Opens the deck at an item picked by random (any 32-bit number): the
    // item read from the first line end at or after the offset random / 2^32
    // of the way into the deck, or the deck's first item where no line
    // begins behind that offset. Costs what Open costs, whatever the deck's
    // size. The item is numbered 1, as when resuming, and the front of the
    // deck is left to CheckFront, unless it is the deck's first.
    const ReadResult &OpenAtRandomItem(const std::filesystem::path &path, std::uint32_t random);

    // Reads from the current position to the next item, wrapping to the
    // start of the deck at its end.
    const ReadResult &ReadNextItem();

    const ReadResult &First();
    const ReadResult &Next();
    // Offered while Index() > 0; otherwise Refused.
    const ReadResult &Previous();
    // 1-based; offered while CanJumpTo(number); otherwise Refused.
    const ReadResult &JumpTo(int number);
    // StartedAtFirstItem() && AllItemsSeen() && 1 <= number <= Count().
    bool CanJumpTo(int number) const;
    // Reads the item from offset (an entry of an index of the deck); the
    // numbering begins again there, as when resuming, so StartedAtFirstItem
    // is cleared.
    const ReadResult &ReadFrom(Offset offset);

    // The position just past the line of the item read last; 0 when closed.
    Offset Tell() const;
    // The offset from which the item at Index() is read (its table entry).
    Offset CurrentItemOffset() const { return m_currentEntry; }
    // The file size measured by Open; 0 when closed.
    Offset Size() const { return static_cast<Offset>(m_file.Size()); }
    // Which file is open, as it was when opened; all zero when closed.
    const FileIdentity &Identity() const { return m_file.Identity(); }
    int Index() const { return m_index; }
    // Items from the one numbered 1 to the end, as counted at the last wrap;
    // meaningful while AllItemsSeen().
    int Count() const { return m_count; }
    bool AllItemsSeen() const { return m_allItemsSeen; }
    bool StartedAtFirstItem() const { return m_startedAtFirstItem; }
    bool IsOpen() const { return m_file.IsOpen(); }

    // The fingerprint of the item read last; none before the first item.
    std::optional<ItemFingerprint> ShownFingerprint() const;
    // The encoding the open deck leans to, and whether it begins with a
    // UTF-8 byte-order mark.
    DeckEncoding Lean() const { return m_lines.Lean(); }
    bool HasByteOrderMark() const { return m_lines.HasByteOrderMark(); }

    // Closes the deck, clears AllItemsSeen and sets Index to 0.
    void Close();

    // A resumed deck is shown without reading the bytes in front of the
    // resumed offset; they are checked for a 0x1A afterwards, piece by piece.
    // True while some are left to check.
    bool FrontUnchecked() const { return m_frontScan.Running(); }
    // Checks about `bytes` more of them. A 0x1A found there ends the deck at
    // it from then on: reading at or behind it meets the end of the deck.
    void CheckFront(std::size_t bytes);

protected:
    // Positions the file; false leaves the position where it was. Every move
    // of the cursor goes through here.
    virtual bool SeekTo(std::int64_t offset);
    // The clock that spaces the looks at the file on disk: whole seconds.
    virtual std::time_t Now() const { return std::time(nullptr); }

private:
    static constexpr int EntriesPerMark = 64;

    // What tells that the file changed on disk.
    struct FileStamp
    {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const FileStamp &) const = default;
    };
    static std::optional<FileStamp> StampOf(const std::filesystem::path &path);

    const ReadResult &Answer(ReadOutcome outcome);
    std::optional<ReadOutcome> OpenFile(const std::filesystem::path &path);
    void ResumeAt(Offset resumeOffset, const std::optional<ItemFingerprint> &fingerprint);
    // Moves to where the first line that begins at or after offset begins;
    // none, and the file stands anywhere, when no line does.
    std::optional<std::int64_t> LineStartFrom(std::int64_t offset);
    bool ChangedOnDisk() const;
    const ReadResult &Reload();
    // Starts the check of the bytes in front of offset for a 0x1A.
    void CheckFrontLater(std::int64_t offset);
    bool SkipItem();
    // ReadNextItem for the lines that ReadShortItem leaves.
    const ReadResult &ReadNextItemUnderEveryRule();
    // Answers with the item just copied to m_result.Text.
    const ReadResult &TakeItem(bool wrapped);
    // Inline: every step records where its item was read from.
    void RecordEntry(Offset offset)
    {
        m_currentEntry = offset;
        if (m_index % EntriesPerMark == 0) {
            AddMark(offset);
        }
    }
    void AddMark(Offset offset);
    void MoveToEntry(int index);

    DeckFile m_file;
    DeckLines m_lines{m_file};
    std::filesystem::path m_path;
    std::optional<FileStamp> m_stamp;
    // The fingerprint of the item on show, taken from m_result only when
    // asked for, or before m_result lets go of the item.
    mutable std::optional<ItemFingerprint> m_shownFingerprint;
    bool m_fingerprintInResult = false;
    mutable std::time_t m_lastLook = 0;
    ReadResult m_result;
    int m_index = 0;
    int m_count = 0;
    bool m_allItemsSeen = false;
    bool m_startedAtFirstItem = false;
    Offset m_currentEntry = 0;
    // One offset for every EntriesPerMark-th index; the entries between are
    // found again by reading forward from the nearest mark, since every
    // entry after the first of a numbering is where the item before it ends.
    std::vector<Offset> m_marks;
    EndMarkScan m_frontScan;
};

} // namespace deck
