// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "deck/RegularFile.h"
#include "review/FsrsScheduler.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;

// What a review changed, so that it can be taken back exactly: the row it
// added to the log, and the item's row as it was before (none when the
// review made it).
struct RecordedReview
{
    struct ItemRow
    {
        double Stability = 0;
        double Difficulty = 0;
        int State = 0;
        std::int64_t DueMs = 0;
        std::int64_t LastMs = 0;
        int Reps = 0;
        int Lapses = 0;
        QString DeckPath;
        std::int64_t Offset = 0;
    };

    std::int64_t ReviewId = 0;
    std::int64_t ItemId = 0;
    deck::ItemFingerprint Fingerprint;
    std::optional<ItemRow> Before;
};

// Why the review store could not do what it was asked.
enum class ReviewStoreProblem
{
    None,
    CannotWrite,  // the folder or the file cannot be written (or created)
    Damaged,      // the file is damaged, or is no database
    Busy,         // another program holds the file
    HeldLong,     // the sync folder's import holds it for a while: asked
                  // again after it, the store takes the review
    DiskFull,     // no room left on its disk
    NewerVersion, // written by a later release of the program; left as it is
    Replaced,     // the file open is no longer the one at its path: replaced,
                  // written over, moved or deleted while the program ran
    Other,        // something else; the detail says what
};

struct ReviewStoreFailure
{
    ReviewStoreProblem Problem = ReviewStoreProblem::None;
    QString Detail; // the database's own words
};

// An item the learner has reviewed, where it was seen.
struct ReviewedItem
{
    deck::ItemFingerprint Fingerprint;
    QString DeckPath;        // the deck's full path, as DeckPathKey gives it
    std::int64_t Offset = 0; // where its line begins in the deck
};

// An item of a deck that is due.
struct DueItem
{
    std::int64_t Id = 0;
    deck::ItemFingerprint Fingerprint;
    std::int64_t Offset = 0; // where it was seen last
    std::int64_t DueMs = 0;  // when it became due, ms since the epoch

    bool operator==(const DueItem &) const = default;
};

// The review store: one SQLite file (reviews.sqlite in the user's data folder
// of the program) with the memory state of every item reviewed and the log of
// every review (tables in ReviewSchema). Items are known by their fingerprint,
// so that the same text shares its memory in every deck and check file.
//
// The file is opened at the first call that needs it, and made at the first
// write; a call that fails answers with what went wrong (Failure()) and the
// next call tries again.
// Nothing is ever deleted or written over in a file the store cannot use:
// its version is read before anything is written, the journal's mode
// included. The journal is a write-ahead log, and every review is one
// transaction: an end of the program at any moment, however abrupt, loses at
// most the review being written.
//
// Before every write the store looks whether the file at its path is still
// the one open (the same file, as it was after the store's own last write).
// When it is not (another file put in its place, the file written over or
// deleted), nothing more goes into the file open: it is closed without
// moving its log into whatever is at the path now, the log and its index
// beside the path are removed as they belong to that file alone, and the
// call fails with Replaced. The next call opens what is at the path then,
// only when it is a sound store.
class ReviewStore
{
public:
    static inline const QString FileName = QStringLiteral("reviews.sqlite");

    // FileName in the user's data folder of the program, as it is now.
    static QString DefaultFilePath();
    // The name a deck is filed under: its full path, symbolic links resolved.
    static QString DeckPathKey(const QString &deckPath);

    explicit ReviewStore(QString filePath);
    ~ReviewStore();
    ReviewStore(const ReviewStore &) = delete;
    ReviewStore &operator=(const ReviewStore &) = delete;

    const QString &FilePath() const { return m_filePath; }
    bool IsOpen() const;
    // The name of the Qt SQL connection the file is open on while IsOpen():
    // a reader of the record (the statistics window) shares it.
    const QString &ConnectionName() const { return m_connectionName; }
    // Opens the file (creating it and its folder, bringing an older one up
    // to date) unless it is open already.
    bool Open();
    // No file is at the path yet: it holds no reviews, and is made at the
    // first write. The reads of due items answer without making it.
    bool NotMadeYet() const;
    // What went wrong in the last call that failed.
    const ReviewStoreFailure &Failure() const { return m_failure; }

    // Records one review of item at `when` in one transaction: its next
    // memory state from scheduler, when it is due, and where it was seen.
    // Nothing when it could not be written; then nothing of it was. While
    // the sync folder's import holds the file in one long transaction, the
    // answer is at once nothing, with HeldLong.
    // recorded: what the review changed, for TakeBack.
    std::optional<review::Scheduler::Outcome> Record(const ReviewedItem &item,
                                                     review::Rating rating, const QDateTime &when,
                                                     const review::Scheduler &scheduler,
                                                     RecordedReview *recorded = nullptr);
    // Takes a review back in one transaction: its row leaves the log and
    // the item's row is as it was before it (gone, when the review made it).
    // Refused (false, nothing changed) when the item was reviewed again
    // since (here, or on another machine through the sync folder), or the
    // review is no longer in the log. One already in this machine's sync
    // log is noted as withdrawn, for the sync folder to tell the others.
    bool TakeBack(const RecordedReview &review);

    // The items last seen in the deck that are due before dueBeforeMs, most
    // overdue first, at most limit of them; after: only those that come after
    // this one in that order. Nothing when the store cannot be read; none
    // when it is not made yet.
    //
    // Each page is read from the file on its own, by the index of the deck
    // and due time: the first due item costs the same however many are due.
    // The first page and the count are kept until the store writes, or
    // OthersWrote sees that another program did.
    std::optional<std::vector<DueItem>> DueItems(const QString &deckPath, std::int64_t dueBeforeMs,
                                                 std::size_t limit,
                                                 const std::optional<DueItem> &after = {});
    // Reads the first item of DueItems(deckPath, dueBeforeMs, 1) behind the
    // caller, on a thread of its own and without opening the store (ReadFirstDueItem):
    // the store then answers that call with it, while it is still not open.
    // When the store's files are as they were at the end of the last run,
    // it is the one kept beside the store then, and SQLite is not used.
    void ReadFirstDueAhead(const QString &deckPath, std::int64_t dueBeforeMs);
    // How many items last seen in the deck are due before dueBeforeMs.
    std::optional<int> CountDue(const QString &deckPath, std::int64_t dueBeforeMs);
    // The items are no longer in the deck they were seen in last: they keep
    // their memory, but belong to no deck until they are reviewed again.
    bool ForgetPlaces(const std::vector<std::int64_t> &itemIds);
    // Looks whether another program wrote to the file since the due items
    // were read last; true when it did, so that they are asked for again
    // (also when the look failed: the next ask then says what went wrong).
    bool OthersWrote();
    // After another part of the program wrote the file on this store's
    // connection in a journal mode of its own (a large import): notes the
    // file as the store's own write left it.
    void NoteWrittenOnConnection();

    // Called after each review Record commits, and after TakeBack takes
    // back one already in this machine's sync log (the sync folder writes
    // the review, or its withdrawal, to the log then).
    void SetRecordedCallback(std::function<void()> recorded) { m_recorded = std::move(recorded); }

private:
    struct Connection;

    bool Fail(ReviewStoreProblem problem, const QString &detail);
    bool FailReplaced();
    // True while the file at the path is the one open, as it was after the
    // store's own last write.
    bool StillAtItsPath() const;
    // After a commit: moves the log into the file when it has grown, and
    // notes the file as the store left it.
    void NoteOwnWrite();
    // Commits the transaction open and notes the write; rolled back when
    // the commit fails.
    bool CommitOwnWrite();
    bool FailWith(const QSqlError &error);
    bool Migrate(int version);
    void Close();
    // Notes the file's version before due items are read.
    bool NoteDueVersion();

    QString m_filePath;
    QString m_connectionName;
    std::unique_ptr<Connection> m_connection;
    ReviewStoreFailure m_failure;
    std::function<void()> m_recorded;
    // The file open as the store left it; the log and its index beside it.
    std::optional<deck::FileIdentity> m_file;
    std::optional<deck::FileIdentity> m_log;
    std::optional<deck::FileIdentity> m_logIndex;
    // What is at the path after a replacement is checked whole before use.
    bool m_checkWhenOpened = false;
    // Due items were answered while no file was at the path.
    bool m_answeredUnmade = false;
    // The first due item being read ahead, and what for.
    struct FirstDueAhead
    {
        QString DeckPath;
        std::int64_t DueBeforeMs = 0;
        std::future<std::optional<std::vector<DueItem>>> Page;
    };
    std::optional<FirstDueAhead> m_ahead;
    // The deck whose due items were asked for last: its first item is kept
    // beside the store when the store closes (FirstDueCache).
    QString m_firstDueDeck;
};
