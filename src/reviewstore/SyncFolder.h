// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/FsrsScheduler.h"

#include <QMetaType>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class ReviewStore;
struct LoggedReview;
struct LoggedWithdrawal;

// Something the learner is told about the sync folder: what could not be
// used, and why (the system's words).
struct SyncNotice
{
    enum class Kind
    {
        FolderUnusable, // Path: the folder
        FileUnusable,   // Path: a log in it, or this machine's own
        DamagedLines,   // Path: a log with Lines lines whose check failed
        UnknownLines,   // Path: a log with Lines lines of a kind a later version writes
    };
    Kind What = Kind::FolderUnusable;
    QString Path;
    QString Reason;
    int Lines = 0;

    bool operator==(const SyncNotice &) const = default;
};

Q_DECLARE_METATYPE(SyncNotice)

// The sync folder: a folder the learner keeps in step between machines with
// a tool of their own (Syncthing, git, a cloud folder). This machine writes
// its reviews, and only its own, to a log of its own in it
// (reviews-<machine id>.log, SyncLogLine), and reads every other machine's
// log from it: no file has two writers. The review store (reviews.sqlite)
// stays where it is and never goes into the folder.
//
// Reading the others' logs is a union keyed by machine and line number:
// reading a log again, a copy of it (a sync tool's conflict copy), one cut
// short and grown again or one restored from a backup neither doubles nor
// drops a review. A review taken back here after it went to the log is
// withdrawn there (a line of its own, SyncLogLine): every machine takes it
// out of its store, also when the withdrawal comes before the review, and
// works out the item's memory again. The reviews read join the store's log, so that due items,
// statistics and export count them, and the memory of every item they touch
// is worked out again from all its reviews (SyncReplay).
//
// It works on a connection of its own to the store's file (opened in the
// thread that calls it first), in short transactions, so that the study
// writing its reviews meanwhile never waits long. A folder or file that
// cannot be used is a notice (Notices); nothing is lost: what could not be
// written or read is the next time.
class SyncFolder
{
public:
    SyncFolder(QString storeFilePath, QString folder, QString machineName,
               const review::Scheduler &scheduler);
    ~SyncFolder();
    SyncFolder(const SyncFolder &) = delete;
    SyncFolder &operator=(const SyncFolder &) = delete;

    const QString &Folder() const { return m_folder; }
    // The id this machine writes under, once known (after a write).
    const QString &MachineId() const { return m_machine; }
    // This machine's log in the folder.
    QString OwnLogPath() const;

    // Writes this machine's reviews that are not in its log yet (all of
    // them the first time). True when the log holds them all now.
    bool WriteOwnReviews();
    // Reads what is new in the other machines' logs into the store; the
    // number of reviews it brought, nothing when the store cannot be used.
    std::optional<int> ImportOthers();
    // True when reviews were taken out of the store (withdrawn on their
    // machine) since the last call.
    bool TakeWithdrawn() { return std::exchange(m_withdrawn, false); }

    // While *stop is true, the work in progress ends at its next step (what
    // is read so far is kept; the rest is read the next time).
    void SetStop(const std::atomic<bool> *stop) { m_stop = stop; }

    // What went wrong since the last call, each told once while it lasts.
    std::vector<SyncNotice> TakeNotices();

private:
    struct Database;

    bool OpenDatabase();
    bool LoadMachineId();
    bool LoadOwnState();
    bool CheckOwnLog();
    bool AdoptOwnLines(const std::vector<LoggedReview> &lines, std::int64_t bytes);
    bool PrepareWithdrawals();
    bool WriteOwnWithdrawals();
    bool AdoptOwnWithdrawals(const std::vector<LoggedWithdrawal> &lines, std::int64_t bytes);
    std::optional<std::vector<std::pair<QString, std::int64_t>>> UnloggedWithdrawals();
    bool RecordOwnWithdrawals(const std::vector<LoggedWithdrawal> &lines, std::int64_t bytes);
    std::optional<bool> StillRecorded(std::int64_t reviewId, const LoggedReview &review);
    bool ApplyWithdrawals();
    bool RewriteOwnLog();
    bool AppendOwnLines(const QByteArray &lines, qint64 &bytes);
    std::optional<int> ImportFile(const QString &path, const QString &machine);
    bool PrepareReplay();
    bool WriteFreshItems();
    bool ReplayTouched();
    void Notice(SyncNotice notice);
    void Resolved(const QString &path);
    bool StoreFailed();
    bool Stopped() const { return m_stop != nullptr && m_stop->load(); }

    QString m_storeFilePath;
    QString m_folder;
    QString m_machineName;
    const review::Scheduler &m_scheduler;
    QString m_machine;
    std::unique_ptr<ReviewStore> m_store;
    std::unique_ptr<Database> m_db;
    // This machine's log as the store knows it, read once: its size after
    // the last write, the last line's number, and the review after which
    // none is left to write.
    std::optional<qint64> m_ownBytes;
    qint64 m_lastSeq = 0;
    qint64 m_pendingFrom = 0;
    std::set<std::int64_t> m_touched;
    bool m_withdrawn = false;
    const std::atomic<bool> *m_stop = nullptr;
    std::vector<SyncNotice> m_notices;
    // What was told and still holds, by path: told again only once it
    // cleared and came back.
    std::vector<SyncNotice> m_told;
};
