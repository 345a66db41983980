// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "review/FsrsScheduler.h"
#include "reviewstore/DueList.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;

// Why the review store could not do what it was asked.
enum class ReviewStoreProblem
{
    None,
    CannotWrite,  // the folder or the file cannot be written (or created)
    Damaged,      // the file is damaged, or is no database
    Busy,         // another program holds the file
    DiskFull,     // no room left on its disk
    NewerVersion, // written by a later release of the program; left as it is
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

// The review store: one SQLite file (reviews.sqlite in the user's data folder
// of the program) with the memory state of every item reviewed and the log of
// every review (tables in ReviewSchema). Items are known by their fingerprint,
// so that the same text shares its memory in every deck and check file.
//
// The file is opened at the first call that needs it; a call that fails
// answers with what went wrong (Failure()) and the next call tries again.
// Nothing is ever deleted or written over in a file the store cannot use.
// The journal is a write-ahead log, and every review is one transaction: an
// end of the program at any moment, however abrupt, loses at most the review
// being written.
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
    // What went wrong in the last call that failed.
    const ReviewStoreFailure &Failure() const { return m_failure; }

    // Records one review of item at `when` in one transaction: its next
    // memory state from scheduler, when it is due, and where it was seen.
    // Nothing when it could not be written; then nothing of it was.
    std::optional<review::Scheduler::Outcome> Record(const ReviewedItem &item,
                                                     review::Rating rating, const QDateTime &when,
                                                     const review::Scheduler &scheduler);

    // The items last seen in the deck that are due before dueBeforeMs, most
    // overdue first, at most limit of them; after: only those that come after
    // this one in that order. Nothing when the store cannot be read.
    //
    // The store keeps the due items of one deck and bound in memory: read
    // from the file by one query the first time they are asked for, and kept
    // current by what the store itself writes (Record, ForgetPlaces). What
    // another program writes to the file is seen after OthersWrote.
    std::optional<std::vector<DueItem>> DueItems(const QString &deckPath, std::int64_t dueBeforeMs,
                                                 std::size_t limit,
                                                 const std::optional<DueItem> &after = {});
    // How many items last seen in the deck are due before dueBeforeMs; from
    // memory, as DueItems.
    std::optional<int> CountDue(const QString &deckPath, std::int64_t dueBeforeMs);
    // The items are no longer in the deck they were seen in last: they keep
    // their memory, but belong to no deck until they are reviewed again.
    bool ForgetPlaces(const std::vector<std::int64_t> &itemIds);
    // Looks whether another program wrote to the file since the due items in
    // memory were read; if it did, they are read again at the next ask. True
    // when they are to be read again (also when the look failed: the next
    // ask then says what went wrong).
    bool OthersWrote();

    // Called after each review Record commits (the sync folder writes it
    // to this machine's log then).
    void SetRecordedCallback(std::function<void()> recorded) { m_recorded = std::move(recorded); }

private:
    struct Connection;

    bool Fail(ReviewStoreProblem problem, const QString &detail);
    bool FailWith(const QSqlError &error);
    bool Migrate();
    void Close();
    // The due items of the deck before the bound, read from the file unless
    // they are in memory; null when the file cannot be read.
    const DueList *DueListOf(const QString &deckPath, std::int64_t dueBeforeMs);

    QString m_filePath;
    QString m_connectionName;
    std::unique_ptr<Connection> m_connection;
    ReviewStoreFailure m_failure;
    std::function<void()> m_recorded;
};
