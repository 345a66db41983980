// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncFolder.h"

#include "reviewstore/MachineId.h"
#include "reviewstore/QuarterCounts.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SqliteStatement.h"
#include "reviewstore/StoreFileIdentity.h"
#include "reviewstore/SyncBulkRows.h"
#include "reviewstore/SyncLineFeed.h"
#include "reviewstore/SyncLogLine.h"
#include "reviewstore/SyncReplay.h"
#include "reviewstore/SyncWithdrawals.h"
#include "reviewstore/WriteTurn.h"
#include "reviewstore/WriteWhole.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <future>
#include <unordered_map>
#include <unordered_set>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Reviews (or items replayed) a transaction: short enough that a review
// the study records meanwhile waits no more than a moment.
constexpr int LinesPerTransaction = 500;
constexpr int ItemsPerTransaction = 200;
// A new item changes pages all over the item table's indexes: fewer of
// them make a transaction.
constexpr int NewItemsPerTransaction = 100;
// A log of more new lines than this, and than the store holds reviews,
// goes in as one transaction, the review log's indexes made afresh at its
// end rather than added to line by line.
constexpr qint64 BulkLines = 50'000;
// A log is read in pieces of this size.
constexpr qint64 ReadPiece = 1 << 20;
// The first line of a file that is a log is no longer than this.
constexpr qint64 MaxHeaderBytes = 4096;
// The write-ahead log is folded into the file when this many pages (some
// 4 MiB) were written to it since the last fold: its file keeps its size
// after a fold, so its size tells nothing.
constexpr int FoldWalPages = 1024;
// How often a transaction is tried while the study writes.
constexpr int BeginTries = 40;
constexpr int BeginWaitMs = 5;

qint64 Signed(std::uint64_t hash)
{
    return static_cast<qint64>(hash);
}

int LocalOffsetMinutes(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc() / 60;
}

// A file that the learner (or a copy) meant as a review log.
bool NamedLikeLog(const QString &name)
{
    return name.startsWith(u"reviews-"_s) && name.contains(u".log"_s);
}

// The sync tools' files of their own while they write one.
bool SyncToolTemporary(const QString &name)
{
    return name.startsWith(u".syncthing."_s) || name.startsWith(u"~syncthing~"_s) ||
           name.endsWith(u".tmp"_s);
}

QString DeckNameOf(const QString &deckPath)
{
    return QFileInfo(deckPath).fileName();
}

// Sends what was written to a file (the store's write-ahead log) on to the
// disk without waiting for it. A fold syncs the log first; with its pages
// on their way already, that sync is short, and the study's writes, which
// the file system holds up while a long one runs, go on.
class Writeback
{
public:
    Writeback() = default;
    ~Writeback()
    {
#ifdef __linux__
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    Writeback(const Writeback &) = delete;
    Writeback &operator=(const Writeback &) = delete;

    void Start([[maybe_unused]] const QString &path)
    {
#ifdef __linux__
        // The log lives as long as the connection that writes it is open.
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd >= 0)
            ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }

private:
    int m_fd = -1;
};

} // namespace

struct SyncFolder::Database
{
    // While it is open, this connection folds the log into the file.
    struct Folding
    {
        Folding() { writeturn::BackgroundFoldsBegin(); }
        ~Folding() { writeturn::BackgroundFoldsEnd(); }
        Folding(const Folding &) = delete;
        Folding &operator=(const Folding &) = delete;
    } folding;
    QSqlDatabase db;
    QSqlQuery ownBytes;
    QSqlQuery setOwnBytes;
    QSqlQuery lastOwnSeq;
    QSqlQuery pending;
    QSqlQuery ownLines;
    QSqlQuery insertOrigin;
    QSqlQuery readState;
    QSqlQuery setReadState;
    QSqlQuery maxReviewId;
    QSqlQuery maxItemId;
    QSqlError error;
    // The statements of every line read, on SQLite's own interface: Qt
    // SQL's binding of every value costs more than the rows themselves.
    struct LineStatements
    {
        explicit LineStatements(sqlite3 *db)
            : handle(db)
            , insertOrigin(db, "INSERT OR IGNORE INTO review_origin"
                               " (machine, seq, review_id, offset_min) VALUES (?, ?, ?, ?)")
            , findItem(db, "SELECT id FROM item WHERE length = ? AND hash = ?")
            // An item only another machine has seen is filed under its
            // deck's file name until a deck of that name opens here
            // (AdoptSyncedPlaces).
            , insertItem(db, "INSERT INTO item (length, hash, stability, difficulty, state,"
                             " due_ms, last_ms, reps, lapses, deck_path, deck_offset)"
                             " VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, ?, 0)")
            , insertReview(db, "INSERT INTO review (id, item_id, reviewed_ms, rating, state,"
                               " elapsed_days, stability, difficulty)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            , toReplay(db, "INSERT OR IGNORE INTO sync_replay VALUES (?)")
            , quarters(db)
            , updateItem(db, SyncReplay::UpdateItemStatement)
            , replayed(db, "DELETE FROM sync_replay WHERE item_id = ?")
        {}
        bool IsValid() const
        {
            return insertOrigin.IsValid() && findItem.IsValid() && insertItem.IsValid() &&
                   insertReview.IsValid() && toReplay.IsValid() && quarters.IsValid() &&
                   updateItem.IsValid() && replayed.IsValid();
        }
        // Writes the memory of an item this import made, and takes it off
        // the items still to work out.
        bool WriteFreshItem(qint64 itemId, const MemoryTrail &trail)
        {
            return updateItem.Bind(trail.Memory().Stability)
                       .Bind(trail.Memory().Difficulty)
                       .Bind(static_cast<qint64>(trail.State()))
                       .Bind(static_cast<qint64>(trail.DueMs()))
                       .Bind(static_cast<qint64>(trail.LastMs()))
                       .Bind(static_cast<qint64>(trail.Reps()))
                       .Bind(static_cast<qint64>(trail.Lapses()))
                       .Bind(itemId)
                       .Run() &&
                   replayed.Bind(itemId).Run();
        }
        sqlite3 *handle;
        SqliteStatement insertOrigin;
        SqliteStatement findItem;
        SqliteStatement insertItem;
        SqliteStatement insertReview;
        SqliteStatement toReplay;
        // The counts of the reviews inserted in this transaction, while the
        // insert trigger is off (TriggersOff).
        QuarterCounts quarters;
        SqliteStatement updateItem;
        SqliteStatement replayed;
    };
    // The store's triggers count every review inserted, a row at a time.
    // While this connection imports a log they are off for it alone, and it
    // counts the quarters itself: every other writer of the file, and this
    // connection's own replay, are counted by them as ever.
    class TriggersOff
    {
    public:
        // Of the database held, if any: a store that fails on the way is
        // closed, its connection with it.
        explicit TriggersOff(const std::unique_ptr<Database> &database)
            : m_database(database)
        {
            int enabled = 1;
            sqlite3_db_config(database->lines->handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &enabled);
            database->countsQuarters = enabled == 0;
        }
        ~TriggersOff()
        {
            if (!m_database)
                return;
            sqlite3_db_config(m_database->lines->handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1,
                              nullptr);
            m_database->countsQuarters = false;
        }
        TriggersOff(const TriggersOff &) = delete;
        TriggersOff &operator=(const TriggersOff &) = delete;

    private:
        const std::unique_ptr<Database> &m_database;
    };
    bool countsQuarters = false;
    void CountQuarter(qint64 ms, int rating, int state)
    {
        if (countsQuarters)
            lines->quarters.Count(ms, rating, state);
    }
    class Transactions;
    // Writes the rows of a bulk and makes the indexes set aside again: the
    // items it made, with their memory worked out (in its transaction,
    // which never listed them to work out), and the memory of those an
    // import before it made. A later review of one is replayed with all of
    // them.
    bool WriteBulk(SyncBulkRows &rows, Transactions &setAside)
    {
        const SyncBulkRows::MemoryOf memory = [this](qint64 itemId) {
            const auto item = fresh.find(itemId);
            return item != fresh.end() ? &item->second.trail : nullptr;
        };
        if (!rows.Flush())
            return LineFailed();
        std::future<std::vector<std::int64_t>> dueTimes =
            std::async(std::launch::async, [&rows, &memory] {
                writeturn::HelperThreadGivesWay();
                return rows.DueTimes(memory);
            });
        if (!setAside.Make(u"review"_s)) {
            dueTimes.wait();
            return false;
        }
        if (!rows.WriteItems(memory, dueTimes.get()))
            return LineFailed();
        std::erase_if(fresh, [&rows](const auto &item) { return rows.Made(item.first); });
        std::vector<qint64> ids;
        for (const auto &item : fresh)
            ids.push_back(item.first);
        std::sort(ids.begin(), ids.end()); // in the order of their rows
        for (const qint64 itemId : ids) {
            if (!lines->WriteFreshItem(itemId, fresh.at(itemId).trail))
                return LineFailed();
        }
        fresh.clear();
        return true;
    }
    // Adds the counts to the store's.
    bool WriteQuarters() { return lines->quarters.Write() || LineFailed(); }
    std::unique_ptr<LineStatements> lines;
    ~Database()
    {
        if (heldLong)
            writeturn::LongHoldEnds();
        if (lines)
            sqlite3_wal_hook(lines->handle, nullptr, nullptr);
    }
    // Notes SQLite's words for a statement of lines that failed.
    bool LineFailed()
    {
        error = QSqlError(u"SQLite"_s, QString::fromUtf8(sqlite3_errmsg(lines->handle)),
                          QSqlError::StatementError);
        return false;
    }
    // The ids of the items met, by fingerprint: an item goes only with the
    // last of its reviews withdrawn (ApplyWithdrawals), and leaves it then.
    QHash<std::pair<qint64, qint64>, qint64> items;
    std::unique_ptr<SyncReplay> replay;
    std::unique_ptr<SyncWithdrawals> withdrawals;
    QSqlQuery stillRecorded;
    // The items this import made, while their reviews come in time order:
    // their memory is worked out as they come, and written at the end.
    struct FreshItem
    {
        MemoryTrail trail;
        QString machine;
        qint64 lastSeq = 0;
    };
    std::unordered_map<qint64, FreshItem> fresh;
    QSqlQuery othersReviewed;
    QSqlQuery toReplay;
    QSqlQuery replayed;
    QSqlQuery stillToReplay;

    bool Prepare(QSqlQuery &query, const QString &statement)
    {
        query = QSqlQuery(db);
        if (query.prepare(statement))
            return true;
        error = query.lastError();
        return false;
    }
    bool Exec(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        error = query.lastError().isValid() ? query.lastError() : db.lastError();
        return false;
    }
    // Notes how long this machine's log is as the store knows it.
    bool SetOwnBytes(const QString &machine, qint64 bytes)
    {
        setOwnBytes.addBindValue(machine);
        setOwnBytes.addBindValue(bytes);
        return Exec(setOwnBytes);
    }
    bool Run(const QString &statement)
    {
        QSqlQuery query(db);
        if (query.exec(statement))
            return true;
        error = query.lastError();
        return false;
    }
    // BEGIN IMMEDIATE, tried a while when the study is writing a review.
    // BEGIN IMMEDIATE in a turn of this thread's (WriteTurn), tried a
    // while when another program writes.
    bool Begin()
    {
        for (int tries = 0; tries < BeginTries; ++tries) {
            writeturn::TakeBackgroundTurn();
            if (Run(u"BEGIN IMMEDIATE"_s))
                return true;
            writeturn::EndBackgroundTurn();
            QThread::msleep(BeginWaitMs);
        }
        return false;
    }
    bool Commit()
    {
        const bool committed = Run(u"COMMIT"_s);
        if (!committed) {
            const QSqlError kept = error;
            Run(u"ROLLBACK"_s);
            error = kept;
        }
        writeturn::EndBackgroundTurn();
        if (committed) {
            walWriteback.Start(db.databaseName() + u"-wal"_s);
            FoldWhenDue();
            if (heldLong)
                EmptyLog();
        }
        // The study keeps its reviews through a bulk's fold as well: they
        // would wait on the disk it keeps busy.
        EndLongHold();
        return committed;
    }
    // The pages in the write-ahead log after this connection's last commit,
    // and those of them the last fold put into the file.
    int walPages = 0;
    int foldedPages = 0;
    Writeback walWriteback;
    static int NoteWalPages(void *database, sqlite3 *, const char *, int pages)
    {
        static_cast<Database *>(database)->walPages = pages;
        return SQLITE_OK;
    }
    // The log is folded into the file out of turn: a fold inside a commit
    // keeps the study waiting for as long as it takes.
    void FoldWhenDue()
    {
        if (walPages < foldedPages)
            foldedPages = 0; // the log began afresh
        if (!lines || walPages - foldedPages < FoldWalPages)
            return;
        writeturn::FoldBegins();
        int pages = 0;
        int folded = 0;
        if (sqlite3_wal_checkpoint_v2(lines->handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages,
                                      &folded) == SQLITE_OK)
            foldedPages = folded;
        writeturn::FoldEnds(StoreFileIdentity(db.databaseName()));
    }
    // After a bulk's fold the log is cut back to nothing here, while the
    // study still keeps its reviews: the study would cut it back itself
    // after its next review, and wait for a log of a whole import to go.
    void EmptyLog()
    {
        if (!lines)
            return;
        writeturn::FoldBegins();
        if (sqlite3_wal_checkpoint_v2(lines->handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr) == SQLITE_OK)
            walPages = foldedPages = 0;
        writeturn::FoldEnds(StoreFileIdentity(db.databaseName()));
    }
    void Rollback()
    {
        if (lines)
            lines->quarters.Clear();
        const QSqlError kept = error;
        Run(u"ROLLBACK"_s);
        error = kept;
        writeturn::EndBackgroundTurn();
        EndLongHold();
    }
    // Set while a bulk's transaction holds the store (Transactions).
    bool heldLong = false;
    void EndLongHold()
    {
        if (std::exchange(heldLong, false))
            writeturn::LongHoldEnds();
    }
    std::optional<qint64> Single(QSqlQuery &query)
    {
        if (!Exec(query))
            return std::nullopt;
        const qint64 value = query.next() ? query.value(0).toLongLong() : 0;
        query.finish();
        return value;
    }
    // Whether the rest of file from `from` is a bulk of lines (BulkLines):
    // more than the store holds reviews. The file is where it was after.
    std::optional<bool> IsBulk(QFile &file, qint64 from)
    {
        const std::optional<qint64> held = Single(maxReviewId);
        if (!held)
            return std::nullopt;
        if (file.size() - from < BulkLines * 16)
            return false; // no line is that short
        // Counted only as far as it takes.
        const qint64 enough = std::max(BulkLines, *held);
        qint64 lines = 0;
        for (QByteArray piece = file.read(ReadPiece); !piece.isEmpty() && lines <= enough;
             piece = file.read(ReadPiece))
            lines += piece.count('\n');
        if (!file.seek(from))
            return false;
        return lines > enough;
    }
    // The transactions of an import: of a few hundred lines each in turns
    // of its own; or, for a bulk, one, in a long hold the study does not
    // wait for (the study keeps its reviews meanwhile), without the indexes
    // of the review log and of the items, which are made again before its
    // commit. No reader ever sees them missing.
    class Transactions
    {
    public:
        // Of the database held: a store that fails on the way is closed.
        Transactions(const std::unique_ptr<Database> &database, bool bulk)
            : m_database(database)
            , m_d(*database)
            , m_bulk(bulk)
        {}
        ~Transactions() { Release(); }
        Transactions(const Transactions &) = delete;
        Transactions &operator=(const Transactions &) = delete;

        bool Begin()
        {
            if (m_bulk) {
                writeturn::LongHoldBegins();
                m_d.heldLong = true;
            }
            if (m_d.Begin())
                return true;
            Release();
            return false;
        }
        // Sets the indexes aside, in a bulk's transaction, and keeps which
        // lines of the machine's log the store holds already: its rows of
        // them are written many a statement, with no line left to refuse.
        bool Drop(const QByteArray &machine)
        {
            if (!m_bulk)
                return true;
            SqliteStatement held(m_d.lines->handle,
                                 "SELECT seq FROM review_origin WHERE machine = ?");
            held.Bind(machine);
            m_heldLines.clear();
            m_inOrder.clear();
            m_lastHeld = 0;
            while (held.Next()) {
                m_heldLines.insert(held.Integer(0));
                m_lastHeld = std::max(m_lastHeld, held.Integer(0));
            }
            if (!held.Done())
                return m_d.LineFailed();
            held.Reset();
            SqliteStatement made(
                m_d.lines->handle,
                "SELECT name, sql, tbl_name FROM sqlite_master WHERE type = 'index'"
                " AND tbl_name IN ('review', 'item') AND sql IS NOT NULL");
            m_setAside.clear();
            while (made.Next())
                m_setAside.push_back({QString::fromUtf8(made.Text(0)),
                                      QString::fromUtf8(made.Text(1)),
                                      QString::fromUtf8(made.Text(2))});
            if (!made.Done())
                return m_d.LineFailed();
            made.Reset();
            for (const SetAside &index : m_setAside) {
                const QString &name = index.Name;
                if (!m_d.Run(u"DROP INDEX \"%1\""_s.arg(QString(name).replace(u'"', u"\"\""_s))))
                    return false;
            }
            return true;
        }
        // Whether line seq of the machine's log is new to the store, as the
        // index of the lines would say: it is held from now on.
        bool NewLine(qint64 seq)
        {
            if (!m_bulk)
                return true;
            // A log is written in order: a line numbered past every one
            // held and taken is new.
            const qint64 last = m_inOrder.empty() ? m_lastHeld : m_inOrder.back();
            if (seq > last) {
                m_inOrder.push_back(seq);
                return true;
            }
            return !std::binary_search(m_inOrder.begin(), m_inOrder.end(), seq) &&
                   m_heldLines.insert(seq).second;
        }
        // Makes the indexes set aside again (of the table, or all), before
        // the commit.
        bool Make(const QString &table = {})
        {
            for (auto index = m_setAside.begin(); index != m_setAside.end();) {
                if (!table.isEmpty() && index->Table != table) {
                    ++index;
                    continue;
                }
                if (!m_d.Run(index->Statement))
                    return false;
                index = m_setAside.erase(index);
            }
            return true;
        }
        bool Commit() { return m_d.Commit(); }
        void Rollback()
        {
            m_setAside.clear();
            m_d.Rollback();
        }

    private:
        void Release()
        {
            if (m_database && std::exchange(m_d.heldLong, false))
                writeturn::LongHoldEnds();
        }
        const std::unique_ptr<Database> &m_database;
        Database &m_d;
        const bool m_bulk;
        struct SetAside
        {
            QString Name;
            QString Statement; // that makes it again
            QString Table;
        };
        std::vector<SetAside> m_setAside;
        // The lines held, and those taken out of order; those taken in
        // order, each numbered past every one before it.
        std::unordered_set<qint64> m_heldLines;
        qint64 m_lastHeld = 0;
        std::vector<qint64> m_inOrder;
    };
};

SyncFolder::SyncFolder(QString storeFilePath, QString folder, QString machineName,
                       const review::Scheduler &scheduler)
    : m_storeFilePath(std::move(storeFilePath))
    , m_folder(std::move(folder))
    , m_machineName(std::move(machineName))
    , m_scheduler(scheduler)
{}

SyncFolder::~SyncFolder()
{
    m_db.reset(); // the queries go before the store's connection
}

QString SyncFolder::OwnLogPath() const
{
    return QDir(m_folder).filePath(u"reviews-%1.log"_s.arg(m_machine));
}

void SyncFolder::Notice(SyncNotice notice)
{
    // Lines of a kind a later version writes are told once a log: more of
    // them come as long as it writes.
    const auto told = std::find_if(m_told.begin(), m_told.end(), [&notice](const SyncNotice &old) {
        return old == notice || (notice.What == SyncNotice::Kind::UnknownLines &&
                                 old.What == notice.What && old.Path == notice.Path);
    });
    if (told != m_told.end())
        return;
    if (notice.What != SyncNotice::Kind::DamagedLines &&
        notice.What != SyncNotice::Kind::UnknownLines)
        std::erase_if(m_told, [&notice](const SyncNotice &old) {
            return old.Path == notice.Path && old.What != SyncNotice::Kind::DamagedLines &&
                   old.What != SyncNotice::Kind::UnknownLines;
        });
    m_told.push_back(notice);
    m_notices.push_back(std::move(notice));
}

void SyncFolder::Resolved(const QString &path)
{
    std::erase_if(m_told, [&path](const SyncNotice &old) {
        return old.Path == path && old.What != SyncNotice::Kind::DamagedLines &&
               old.What != SyncNotice::Kind::UnknownLines;
    });
}

std::vector<SyncNotice> SyncFolder::TakeNotices()
{
    return std::exchange(m_notices, {});
}

bool SyncFolder::StoreFailed()
{
    const QString reason = m_db ? m_db->error.text() : m_store->Failure().Detail;
    Notice({SyncNotice::Kind::FileUnusable, m_storeFilePath, reason});
    m_ownBytes.reset();
    m_db.reset();
    m_store.reset();
    return false;
}

bool SyncFolder::OpenDatabase()
{
    if (m_db)
        return true;
    if (!m_store)
        m_store = std::make_unique<ReviewStore>(m_storeFilePath);
    if (!m_store->Open())
        return StoreFailed();
    m_db = std::make_unique<Database>();
    Database &d = *m_db;
    d.db = QSqlDatabase::database(m_store->ConnectionName(), false);
    if (!d.Run(u"PRAGMA wal_autocheckpoint = 0"_s))
        return StoreFailed();
    const bool prepared =
        d.Prepare(d.ownBytes, u"SELECT bytes FROM sync_own_log WHERE machine = ?"_s) &&
        d.Prepare(d.setOwnBytes, u"INSERT OR REPLACE INTO sync_own_log VALUES (?, ?)"_s) &&
        // Its reviews are written in order: none before the last written
        // is left to write.
        d.Prepare(d.lastOwnSeq, u"SELECT seq, review_id FROM review_origin WHERE machine = ?"
                                " ORDER BY seq DESC LIMIT 1"_s) &&
        // Every review of this machine without a line: the import gives
        // each one it brings its line, and nothing else writes reviews.
        d.Prepare(d.pending, u"SELECT r.id, r.reviewed_ms, r.rating, i.length, i.hash,"
                             " i.deck_path, r.item_id FROM review r JOIN item i ON i.id = r.item_id"
                             " WHERE r.id > ? AND NOT EXISTS (SELECT 1 FROM review_origin o"
                             " WHERE o.review_id = r.id) ORDER BY r.id"_s) &&
        d.Prepare(d.ownLines, u"SELECT o.seq, r.reviewed_ms, o.offset_min, r.rating, i.length,"
                              " i.hash, i.deck_path FROM review_origin o"
                              " JOIN review r ON r.id = o.review_id JOIN item i ON i.id = r.item_id"
                              " WHERE o.machine = ? ORDER BY o.seq"_s) &&
        d.Prepare(d.insertOrigin, u"INSERT OR IGNORE INTO review_origin"
                                  " (machine, seq, review_id, offset_min) VALUES (?, ?, ?, ?)"_s) &&
        d.Prepare(d.readState, u"SELECT bytes, last_line FROM sync_read WHERE name = ?"_s) &&
        d.Prepare(d.setReadState, u"INSERT OR REPLACE INTO sync_read VALUES (?, ?, ?)"_s) &&
        d.Prepare(d.othersReviewed, u"SELECT 1 FROM review r JOIN review_origin o"
                                    " ON o.review_id = r.id WHERE r.item_id = ? AND o.machine != ?"
                                    " LIMIT 1"_s) &&
        d.Prepare(d.toReplay, u"INSERT OR IGNORE INTO sync_replay VALUES (?)"_s) &&
        d.Prepare(d.replayed, u"DELETE FROM sync_replay WHERE item_id = ?"_s) &&
        d.Prepare(d.stillToReplay, u"SELECT item_id FROM sync_replay"_s) &&
        d.Prepare(d.maxReviewId, u"SELECT ifnull(max(id), 0) FROM review"_s) &&
        d.Prepare(d.maxItemId, u"SELECT ifnull(max(id), 0) FROM item"_s);
    if (!prepared || !PrepareWithdrawals())
        return StoreFailed();
    if (sqlite3 *handle = SqliteHandleOf(d.db)) {
        d.lines = std::make_unique<Database::LineStatements>(handle);
        if (!d.lines->IsValid()) {
            d.LineFailed();
            return StoreFailed();
        }
        sqlite3_wal_hook(handle, &Database::NoteWalPages, &d);
    } else {
        d.error = QSqlError(u"SQLite"_s, u"no handle of SQLite's own"_s);
        return StoreFailed();
    }
    d.pending.setForwardOnly(true);
    d.ownLines.setForwardOnly(true);
    return true;
}

bool SyncFolder::PrepareWithdrawals()
{
    Database &d = *m_db;
    // A review the study took back while its line went to the log.
    if (!d.Prepare(d.stillRecorded,
                   u"SELECT 1 FROM review WHERE id = ? AND reviewed_ms = ? AND rating = ?"_s))
        return false;
    d.withdrawals = std::make_unique<SyncWithdrawals>(d.db);
    if (d.withdrawals->Prepare())
        return true;
    d.error = d.withdrawals->Error();
    return false;
}

bool SyncFolder::LoadMachineId()
{
    if (m_machine.isEmpty())
        m_machine = machineid::Load(m_storeFilePath);
    if (m_machine.isEmpty())
        Notice({SyncNotice::Kind::FileUnusable, machineid::FilePathFor(m_storeFilePath),
                QFile(machineid::FilePathFor(m_storeFilePath)).errorString()});
    return !m_machine.isEmpty();
}

bool SyncFolder::WriteOwnReviews()
{
    const QFileInfo folder(m_folder);
    if (!folder.isDir()) {
        Notice({SyncNotice::Kind::FolderUnusable, m_folder,
                folder.exists() ? u"not a folder"_s : u"not found"_s});
        return false;
    }
    Resolved(m_folder);
    if (!OpenDatabase() || !LoadMachineId() || !CheckOwnLog() || !LoadOwnState() ||
        !WriteOwnWithdrawals())
        return false;
    Database &d = *m_db;
    d.pending.addBindValue(m_pendingFrom);
    if (!d.Exec(d.pending))
        return StoreFailed();
    struct Line
    {
        qint64 reviewId;
        LoggedReview review;
    };
    std::vector<Line> lines;
    std::set<qint64> items;
    QByteArray text;
    qint64 seq = m_lastSeq;
    while (d.pending.next()) {
        LoggedReview review;
        review.Seq = ++seq;
        review.UtcMs = d.pending.value(1).toLongLong();
        review.OffsetMinutes = LocalOffsetMinutes(review.UtcMs);
        review.Rating = d.pending.value(2).toInt();
        review.Item = {static_cast<std::uint32_t>(d.pending.value(3).toLongLong()),
                       static_cast<std::uint64_t>(d.pending.value(4).toLongLong())};
        review.DeckName = DeckNameOf(d.pending.value(5).toString());
        text += synclog::ReviewLine(m_machine, review);
        lines.push_back({d.pending.value(0).toLongLong(), review});
        items.insert(d.pending.value(6).toLongLong());
    }
    d.pending.finish();
    if (lines.empty())
        return true;
    // The lines go to the log first: should the program end before the
    // store knows, the next start finds them there and takes them as its own.
    qint64 newBytes = *m_ownBytes;
    if (!AppendOwnLines(text, newBytes))
        return false;
    if (!d.Begin())
        return StoreFailed();
    bool takenBack = false;
    for (const Line &line : lines) {
        const std::optional<bool> recorded = StillRecorded(line.reviewId, line.review);
        if (!recorded) {
            d.Rollback();
            return StoreFailed();
        }
        if (!*recorded) {
            // Its line is in the log now: the withdrawal follows it there.
            takenBack = true;
            if (!d.withdrawals->Withdraw({m_machine, line.review.Seq})) {
                d.error = d.withdrawals->Error();
                d.Rollback();
                return StoreFailed();
            }
            continue;
        }
        for (const QVariant &value :
             {QVariant(m_machine), QVariant(static_cast<qint64>(line.review.Seq)),
              QVariant(line.reviewId), QVariant(line.review.OffsetMinutes)})
            d.insertOrigin.addBindValue(value);
        if (!d.Exec(d.insertOrigin)) {
            d.Rollback();
            return StoreFailed();
        }
    }
    if (!d.SetOwnBytes(m_machine, newBytes)) {
        d.Rollback();
        return StoreFailed();
    }
    if (!d.Commit())
        return StoreFailed();
    m_ownBytes = newBytes;
    m_lastSeq = seq;
    m_pendingFrom = lines.back().reviewId;
    if (takenBack && !WriteOwnWithdrawals())
        return false;
    // The study worked its memory out on this machine's calendar, the
    // others on each reviewer's: an item another machine reviewed too is
    // worked out again as every machine does, so that all agree.
    for (const qint64 item : items) {
        d.othersReviewed.addBindValue(item);
        d.othersReviewed.addBindValue(m_machine);
        if (!d.Exec(d.othersReviewed))
            return StoreFailed();
        const bool shared = d.othersReviewed.next();
        d.othersReviewed.finish();
        if (shared && m_touched.insert(item).second) {
            d.toReplay.addBindValue(item);
            if (!d.Exec(d.toReplay))
                return StoreFailed();
        }
    }
    return ReplayTouched();
}

bool SyncFolder::LoadOwnState()
{
    if (m_ownBytes)
        return true;
    Database &d = *m_db;
    d.ownBytes.addBindValue(m_machine);
    const std::optional<qint64> bytes = d.Single(d.ownBytes);
    d.lastOwnSeq.addBindValue(m_machine);
    if (!bytes || !d.Exec(d.lastOwnSeq))
        return StoreFailed();
    const bool any = d.lastOwnSeq.next();
    m_lastSeq = any ? d.lastOwnSeq.value(0).toLongLong() : 0;
    m_pendingFrom = any ? d.lastOwnSeq.value(1).toLongLong() : 0;
    d.lastOwnSeq.finish();
    const std::optional<std::int64_t> lastWithdrawn = d.withdrawals->LastSeqOf(m_machine);
    if (!lastWithdrawn) {
        d.error = d.withdrawals->Error();
        return StoreFailed();
    }
    m_lastSeq = std::max<qint64>(m_lastSeq, *lastWithdrawn);
    m_ownBytes = bytes;
    return true;
}

bool SyncFolder::AppendOwnLines(const QByteArray &lines, qint64 &bytes)
{
    // Unbuffered: a write that fails (a full disk) says why, and what of it
    // reached the file is cut off again, so that no torn line is left for
    // the others to read.
    QFile log(OwnLogPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        Notice({SyncNotice::Kind::FileUnusable, log.fileName(), log.errorString()});
        return false;
    }
    const qint64 before = log.size();
    QByteArray text;
    if (before == 0)
        text = synclog::HeaderLine(m_machine, m_machineName);
    text += lines;
    if (!WriteWhole(log, text)) {
        Notice({SyncNotice::Kind::FileUnusable, log.fileName(), log.errorString()});
        log.resize(before);
        return false;
    }
    bytes = log.size();
    Resolved(log.fileName());
    return true;
}

bool SyncFolder::CheckOwnLog()
{
    const QString path = OwnLogPath();
    const QFileInfo info(path);
    if (!LoadOwnState())
        return false;
    const std::optional<qint64> recorded = m_ownBytes;
    if (!info.exists() && !info.isSymLink())
        return *recorded == 0 || RewriteOwnLog();
    if (!info.isFile()) {
        Notice({SyncNotice::Kind::FileUnusable, path, u"not a regular file"_s});
        return false;
    }
    const qint64 size = info.size();
    if (size == *recorded)
        return true;
    if (size < *recorded)
        return RewriteOwnLog(); // cut short, or an older copy: written again from the store
    // It grew by lines this machine did not record as written: its own, from
    // a run that ended before the store knew, or another writer's.
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(*recorded)) {
        Notice({SyncNotice::Kind::FileUnusable, path, log.errorString()});
        return false;
    }
    QByteArray added = log.read(size - *recorded);
    std::vector<LoggedReview> lines;
    std::vector<LoggedWithdrawal> withdrawals;
    bool ours = true;
    bool torn = false;
    qsizetype start = 0;
    while (ours && start < added.size()) {
        const qsizetype end = added.indexOf('\n', start);
        if (end < 0) {
            torn = true;
            break;
        }
        const QByteArrayView line = QByteArrayView(added).sliced(start, end - start);
        if (*recorded == 0 && start == 0) {
            const auto header = synclog::ParseHeader(line);
            ours = header && header->Machine == m_machine;
        } else if (LoggedLine parsed = synclog::ParseLine(m_machine, line);
                   parsed.What == LoggedLine::Kind::Review) {
            lines.push_back(std::move(parsed.Review));
        } else if (parsed.What == LoggedLine::Kind::Withdrawal) {
            withdrawals.push_back(std::move(parsed.Withdrawal));
        } else {
            ours = false;
        }
        start = end + 1;
    }
    // This machine writes its withdrawals and its reviews each at a time
    // of their own.
    ours = ours && (lines.empty() || withdrawals.empty());
    if (ours && (withdrawals.empty() ? AdoptOwnLines(lines, *recorded + start)
                                     : AdoptOwnWithdrawals(withdrawals, *recorded + start)))
        return !torn || RewriteOwnLog();
    if (!m_db)
        return false;
    // Another machine writes this log (the data folder was copied to it, or
    // restored from a backup): this one takes a new id and a log of its own.
    // The other's lines are read as any other machine's.
    m_machine = machineid::Renew(m_storeFilePath);
    m_ownBytes.reset();
    if (m_machine.isEmpty())
        return LoadMachineId();
    return true;
}

bool SyncFolder::AdoptOwnLines(const std::vector<LoggedReview> &lines, std::int64_t bytes)
{
    // They are this machine's when they are, in order, the reviews it has
    // not yet recorded as written, numbered on from the last it did.
    Database &d = *m_db;
    const qint64 lastSeq = m_lastSeq;
    d.pending.addBindValue(m_pendingFrom);
    if (!d.Exec(d.pending))
        return StoreFailed();
    std::vector<qint64> reviewIds;
    for (const LoggedReview &line : lines) {
        const bool same = d.pending.next() &&
                          line.Seq == lastSeq + static_cast<qint64>(reviewIds.size()) + 1 &&
                          line.UtcMs == d.pending.value(1).toLongLong() &&
                          line.Rating == d.pending.value(2).toInt() &&
                          line.Item.Length == d.pending.value(3).toLongLong() &&
                          Signed(line.Item.Hash) == d.pending.value(4).toLongLong();
        if (!same) {
            d.pending.finish();
            return false;
        }
        reviewIds.push_back(d.pending.value(0).toLongLong());
    }
    d.pending.finish();
    if (!d.Begin())
        return StoreFailed();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const QVariant &value :
             {QVariant(m_machine), QVariant(static_cast<qint64>(lines[i].Seq)),
              QVariant(reviewIds[i]), QVariant(lines[i].OffsetMinutes)})
            d.insertOrigin.addBindValue(value);
        if (!d.Exec(d.insertOrigin)) {
            d.Rollback();
            return StoreFailed();
        }
    }
    if (!d.SetOwnBytes(m_machine, static_cast<qint64>(bytes))) {
        d.Rollback();
        return StoreFailed();
    }
    m_ownBytes.reset(); // read again
    return d.Commit() || StoreFailed();
}

bool SyncFolder::WriteOwnWithdrawals()
{
    // The reviews taken back here since they went to the log: each line
    // names the review it takes back, so that every machine takes it out.
    const std::optional<std::vector<SyncWithdrawals::Key>> unlogged = UnloggedWithdrawals();
    if (!unlogged)
        return false;
    if (unlogged->empty())
        return true;
    std::vector<LoggedWithdrawal> lines;
    QByteArray text;
    for (const auto &[machine, reviewSeq] : *unlogged) {
        lines.push_back({m_lastSeq + static_cast<qint64>(lines.size()) + 1, machine, reviewSeq});
        text += synclog::WithdrawalLine(m_machine, lines.back());
    }
    qint64 newBytes = *m_ownBytes;
    return AppendOwnLines(text, newBytes) && RecordOwnWithdrawals(lines, newBytes);
}

bool SyncFolder::AdoptOwnWithdrawals(const std::vector<LoggedWithdrawal> &lines, std::int64_t bytes)
{
    // They are this machine's when they are reviews it took back and has not
    // yet recorded as withdrawn in its log, numbered on from its last line.
    const std::optional<std::vector<SyncWithdrawals::Key>> unlogged = UnloggedWithdrawals();
    if (!unlogged)
        return false;
    qint64 seq = m_lastSeq;
    for (const LoggedWithdrawal &line : lines) {
        if (line.Seq != ++seq ||
            std::find(unlogged->begin(), unlogged->end(),
                      SyncWithdrawals::Key{line.Machine, line.ReviewSeq}) == unlogged->end())
            return false;
    }
    return RecordOwnWithdrawals(lines, bytes);
}

std::optional<std::vector<SyncWithdrawals::Key>> SyncFolder::UnloggedWithdrawals()
{
    std::optional<std::vector<SyncWithdrawals::Key>> unlogged = m_db->withdrawals->Unlogged();
    if (!unlogged) {
        m_db->error = m_db->withdrawals->Error();
        StoreFailed();
    }
    return unlogged;
}

bool SyncFolder::RecordOwnWithdrawals(const std::vector<LoggedWithdrawal> &lines,
                                      std::int64_t bytes)
{
    // The withdrawals are lines of this machine's log, which is bytes long
    // with them.
    Database &d = *m_db;
    if (!d.Begin())
        return StoreFailed();
    for (const LoggedWithdrawal &line : lines) {
        if (!d.withdrawals->Logged({line.Machine, line.ReviewSeq}, m_machine, line.Seq)) {
            d.error = d.withdrawals->Error();
            d.Rollback();
            return StoreFailed();
        }
    }
    if (!d.SetOwnBytes(m_machine, static_cast<qint64>(bytes))) {
        d.Rollback();
        return StoreFailed();
    }
    if (!d.Commit())
        return StoreFailed();
    // Read again: the review taken back may have been the last written.
    m_ownBytes.reset();
    return LoadOwnState();
}

std::optional<bool> SyncFolder::StillRecorded(std::int64_t reviewId, const LoggedReview &review)
{
    Database &d = *m_db;
    d.stillRecorded.addBindValue(static_cast<qint64>(reviewId));
    d.stillRecorded.addBindValue(static_cast<qint64>(review.UtcMs));
    d.stillRecorded.addBindValue(review.Rating);
    if (!d.Exec(d.stillRecorded))
        return std::nullopt;
    const bool recorded = d.stillRecorded.next();
    d.stillRecorded.finish();
    return recorded;
}

bool SyncFolder::RewriteOwnLog()
{
    // Every line this machine wrote under its id, from the store: its
    // reviews, and the withdrawals in their places between them.
    Database &d = *m_db;
    const std::optional<std::vector<LoggedWithdrawal>> withdrawals =
        d.withdrawals->LoggedBy(m_machine);
    if (!withdrawals) {
        d.error = d.withdrawals->Error();
        return StoreFailed();
    }
    auto withdrawal = withdrawals->begin();
    d.ownLines.addBindValue(m_machine);
    if (!d.Exec(d.ownLines))
        return StoreFailed();
    QByteArray text = synclog::HeaderLine(m_machine, m_machineName);
    while (d.ownLines.next()) {
        for (const qint64 seq = d.ownLines.value(0).toLongLong();
             withdrawal != withdrawals->end() && withdrawal->Seq < seq; ++withdrawal)
            text += synclog::WithdrawalLine(m_machine, *withdrawal);
        LoggedReview review;
        review.Seq = d.ownLines.value(0).toLongLong();
        review.UtcMs = d.ownLines.value(1).toLongLong();
        review.OffsetMinutes = d.ownLines.value(2).toInt();
        review.Rating = d.ownLines.value(3).toInt();
        review.Item = {static_cast<std::uint32_t>(d.ownLines.value(4).toLongLong()),
                       static_cast<std::uint64_t>(d.ownLines.value(5).toLongLong())};
        review.DeckName = DeckNameOf(d.ownLines.value(6).toString());
        text += synclog::ReviewLine(m_machine, review);
    }
    d.ownLines.finish();
    for (; withdrawal != withdrawals->end(); ++withdrawal)
        text += synclog::WithdrawalLine(m_machine, *withdrawal);
    // Unbuffered: QSaveFile does not see a write that fails as it closes,
    // and would put a short log in the place of the whole one.
    QSaveFile log(OwnLogPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteWhole(log, text) ||
        !log.commit()) {
        Notice({SyncNotice::Kind::FileUnusable, log.fileName(), log.errorString()});
        return false;
    }
    if (!d.SetOwnBytes(m_machine, static_cast<qint64>(text.size())))
        return StoreFailed();
    m_ownBytes = text.size();
    return true;
}

std::optional<int> SyncFolder::ImportOthers()
{
    const QFileInfo folder(m_folder);
    if (!folder.isDir()) {
        Notice({SyncNotice::Kind::FolderUnusable, m_folder,
                folder.exists() ? u"not a folder"_s : u"not found"_s});
        return 0;
    }
    if (!OpenDatabase() || !LoadMachineId())
        return std::nullopt;
    const QDir dir(m_folder);
    if (!dir.isReadable()) {
        Notice({SyncNotice::Kind::FolderUnusable, m_folder, u"cannot be read"_s});
        return 0;
    }
    Resolved(m_folder);
    // Items an import cut short left to work out.
    if (!m_db->Exec(m_db->stillToReplay)) {
        StoreFailed();
        return std::nullopt;
    }
    while (m_db->stillToReplay.next())
        m_touched.insert(m_db->stillToReplay.value(0).toLongLong());
    m_db->stillToReplay.finish();
    if (!m_db->withdrawals->LoadKeys()) {
        m_db->error = m_db->withdrawals->Error();
        StoreFailed();
        return std::nullopt;
    }
    int imported = 0;
    const QString ownLog = QFileInfo(OwnLogPath()).fileName();
    for (const QFileInfo &entry : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString name = entry.fileName();
        if (name == ownLog || SyncToolTemporary(name))
            continue;
        if (!entry.isFile()) {
            if (NamedLikeLog(name))
                Notice({SyncNotice::Kind::FileUnusable, entry.filePath(),
                        entry.isDir() ? u"a folder, not a file"_s : u"not a regular file"_s});
            continue;
        }
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (NamedLikeLog(name))
                Notice({SyncNotice::Kind::FileUnusable, file.fileName(), file.errorString()});
            continue;
        }
        const QByteArray first = file.readLine(MaxHeaderBytes);
        const auto header = first.endsWith('\n') ? synclog::ParseHeader(first.chopped(1))
                                                 : std::optional<LogHeader>();
        file.close();
        if (!header) {
            // A file of someone else's (a README, a tool's own) is no concern;
            // one named as a log that is none is told of, unless its first
            // line is still on its way.
            const bool whole = first.endsWith('\n') || first.size() >= MaxHeaderBytes - 1;
            if (NamedLikeLog(name) && whole)
                Notice({SyncNotice::Kind::FileUnusable, file.fileName(), u"not a review log"_s});
            continue;
        }
        const std::optional<int> count = ImportFile(entry.filePath(), header->Machine);
        if (!count)
            return std::nullopt;
        imported += *count;
        if (Stopped())
            break;
    }
    if (!ApplyWithdrawals() || !WriteFreshItems() || !ReplayTouched())
        return std::nullopt;
    return imported;
}

bool SyncFolder::ApplyWithdrawals()
{
    // Every review withdrawn that is in the store goes (also one an import
    // cut short left): the memory of its item is worked out again from the
    // reviews left, and an item with none left goes with it.
    Database &d = *m_db;
    if (d.withdrawals->None())
        return true;
    if (!d.Begin())
        return StoreFailed();
    std::vector<std::int64_t> replay;
    std::vector<std::int64_t> gone;
    if (!d.withdrawals->Apply(replay, gone)) {
        d.error = d.withdrawals->Error();
        d.Rollback();
        return StoreFailed();
    }
    for (const std::int64_t item : replay) {
        d.fresh.erase(item);
        if (m_touched.insert(item).second) {
            d.toReplay.addBindValue(static_cast<qint64>(item));
            if (!d.Exec(d.toReplay)) {
                d.Rollback();
                return StoreFailed();
            }
        }
    }
    if (!d.Commit())
        return StoreFailed();
    for (const std::int64_t item : gone) {
        d.fresh.erase(item);
        m_touched.erase(item);
        d.items.removeIf([item](const auto &known) { return known.value() == item; });
    }
    m_withdrawn = m_withdrawn || !replay.empty() || !gone.empty();
    return true;
}

bool SyncFolder::WriteFreshItems()
{
    Database &d = *m_db;
    auto item = d.fresh.begin();
    while (item != d.fresh.end() && !Stopped()) {
        if (!d.Begin())
            return StoreFailed();
        for (int n = 0; n < ItemsPerTransaction && item != d.fresh.end() &&
                        (n == 0 || !writeturn::StudyWaits());
             ++n, ++item) {
            if (!d.lines->WriteFreshItem(item->first, item->second.trail)) {
                d.LineFailed();
                d.Rollback();
                return StoreFailed();
            }
        }
        if (!d.Commit())
            return StoreFailed();
    }
    // Those left when the program ends are in sync_replay: the next import
    // works them out from all their reviews.
    d.fresh.clear();
    return true;
}

bool SyncFolder::PrepareReplay()
{
    Database &d = *m_db;
    if (d.replay)
        return true;
    d.replay = std::make_unique<SyncReplay>(d.db, m_scheduler);
    if (d.replay->Prepare())
        return true;
    d.error = d.replay->FailedQuery().lastError();
    d.replay.reset();
    return StoreFailed();
}

std::optional<int> SyncFolder::ImportFile(const QString &path, const QString &machine)
{
    Database &d = *m_db;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Notice({SyncNotice::Kind::FileUnusable, path, file.errorString()});
        return 0;
    }
    // Where reading left off, when the file still ends its read part with
    // the line read last; else from its start (the keys keep reviews once).
    d.readState.addBindValue(name);
    if (!d.Exec(d.readState)) {
        StoreFailed();
        return std::nullopt;
    }
    qint64 from = 0;
    QByteArray lastLine;
    if (d.readState.next()) {
        const qint64 bytes = d.readState.value(0).toLongLong();
        const QByteArray last = d.readState.value(1).toByteArray();
        const qint64 lineStart = bytes - last.size() - 1;
        if (bytes <= file.size() && lineStart >= 0 && file.seek(lineStart) &&
            file.read(last.size() + 1) == last + '\n') {
            from = bytes;
            lastLine = last;
        }
    }
    d.readState.finish();
    if (from == file.size())
        return 0;
    if (!file.seek(from)) {
        Notice({SyncNotice::Kind::FileUnusable, path, file.errorString()});
        return 0;
    }
    const std::optional<bool> bulk = d.IsBulk(file, from);
    if (!bulk) {
        StoreFailed();
        return std::nullopt;
    }
    Database::Transactions setAside(m_db, *bulk);

    const QByteArray machineText = machine.toUtf8();
    // A bulk's rows of the log and of their origins, written many at once.
    std::optional<SyncBulkRows> bulkRows;
    if (*bulk) {
        bulkRows.emplace(d.lines->handle, machineText);
        if (!bulkRows->IsValid()) {
            d.LineFailed();
            bulkRows.reset(); // its statements go before the connection
            StoreFailed();
            return std::nullopt;
        }
    }
    std::optional<qint64> maxId = 0;
    int imported = 0;
    int damaged = 0;
    int unknown = 0;
    int inTransaction = 0;
    int newInTransaction = 0;
    bool open = false;
    qint64 doneTo = from;                   // the end of the last whole line taken
    std::optional<QByteArrayView> lastView; // that line, in the piece taken
    const auto begin = [&]() {
        if (open)
            return true;
        if (!setAside.Begin())
            return false;
        open = true;
        maxId = d.Single(d.maxReviewId);
        if (!maxId || !setAside.Drop(machineText))
            return false;
        if (bulkRows) {
            const std::optional<qint64> lastItem = d.Single(d.maxItemId);
            if (!lastItem)
                return false;
            bulkRows->ItemsAfter(*lastItem);
        }
        return true;
    };
    // Commits the lines taken with how far the file has been read.
    const auto commit = [&]() {
        if (doneTo == from && !open)
            return true;
        if (!begin())
            return false;
        if (lastView)
            lastLine = lastView->toByteArray();
        d.setReadState.addBindValue(name);
        d.setReadState.addBindValue(doneTo);
        d.setReadState.addBindValue(lastLine);
        open = false;
        inTransaction = 0;
        newInTransaction = 0;
        if ((bulkRows && !d.WriteBulk(*bulkRows, setAside)) || !d.WriteQuarters() ||
            !d.Exec(d.setReadState) || !setAside.Make()) {
            setAside.Rollback();
            return false;
        }
        return setAside.Commit();
    };
    const auto takeLine = [&](const SyncLineFeed::Line &line) {
        if (line.Header)
            return true;
        const LoggedLine &parsed = line.Parsed;
        if (parsed.What == LoggedLine::Kind::Withdrawal) {
            if (!begin())
                return false;
            ++inTransaction;
            if (d.withdrawals->Note(machine, parsed.Withdrawal))
                return true;
            d.error = d.withdrawals->Error();
            return false;
        }
        if (parsed.What != LoggedLine::Kind::Review) {
            ++(parsed.What == LoggedLine::Kind::Unknown ? unknown : damaged);
            return true;
        }
        const LoggedReview *review = &parsed.Review;
        if (d.withdrawals->IsWithdrawn(machine, review->Seq))
            return true; // taken back on its machine: never read in
        if (!begin())
            return false;
        ++inTransaction;
        Database::LineStatements &s = *d.lines;
        const qint64 reviewId = *maxId + 1;
        if (!setAside.NewLine(review->Seq))
            return true; // read before
        if (!bulkRows) {
            if (!s.insertOrigin.Bind(machineText)
                     .Bind(static_cast<qint64>(review->Seq))
                     .Bind(reviewId)
                     .Bind(static_cast<qint64>(review->OffsetMinutes))
                     .Run())
                return d.LineFailed();
            if (sqlite3_changes(s.handle) != 1)
                return true; // read before
        }
        const std::pair<qint64, qint64> key{review->Item.Length, Signed(review->Item.Hash)};
        qint64 itemId = d.items.value(key, 0);
        bool created = false;
        if (itemId == 0) {
            s.findItem.Bind(key.first).Bind(key.second);
            if (s.findItem.Next()) {
                itemId = s.findItem.Integer(0);
                s.findItem.Reset();
            } else if (!s.findItem.Done()) {
                return d.LineFailed();
            }
        }
        if (itemId == 0 && bulkRows) {
            created = true;
            itemId = bulkRows->NewItem(review->Item.Length, Signed(review->Item.Hash),
                                       review->DeckName.toUtf8());
        } else if (itemId == 0) {
            created = true;
            if (!s.insertItem.Bind(static_cast<qint64>(review->Item.Length))
                     .Bind(Signed(review->Item.Hash))
                     .Bind(review->DeckName.toUtf8())
                     .Run())
                return d.LineFailed();
            itemId = sqlite3_last_insert_rowid(s.handle);
            ++newInTransaction;
        }
        d.items.insert(key, itemId);
        auto fresh =
            created ? d.fresh.emplace(itemId, Database::FreshItem{}).first : d.fresh.find(itemId);
        const bool inOrder =
            fresh != d.fresh.end() &&
            (fresh->second.trail.Reps() == 0 || review->UtcMs > fresh->second.trail.LastMs() ||
             (review->UtcMs == fresh->second.trail.LastMs() && machine == fresh->second.machine &&
              review->Seq > fresh->second.lastSeq));
        MemoryTrail::Step step;
        if (inOrder) {
            step = fresh->second.trail.Add(m_scheduler, review->UtcMs, review->OffsetMinutes,
                                           review->Rating);
            fresh->second.machine = machine;
            fresh->second.lastSeq = review->Seq;
        } else if (fresh != d.fresh.end()) {
            d.fresh.erase(fresh); // worked out from all its reviews at the end
        }
        if (bulkRows) {
            if (!bulkRows->Add({reviewId, itemId, review->UtcMs, review->Rating, step.StateBefore,
                                step.ElapsedDays, static_cast<double>(step.Memory.Stability),
                                static_cast<double>(step.Memory.Difficulty), review->Seq,
                                review->OffsetMinutes}))
                return d.LineFailed();
        } else if (!s.insertReview.Bind(reviewId)
                        .Bind(itemId)
                        .Bind(static_cast<qint64>(review->UtcMs))
                        .Bind(static_cast<qint64>(review->Rating))
                        .Bind(static_cast<qint64>(step.StateBefore))
                        .Bind(static_cast<qint64>(step.ElapsedDays))
                        .Bind(static_cast<double>(step.Memory.Stability))
                        .Bind(static_cast<double>(step.Memory.Difficulty))
                        .Run()) {
            return d.LineFailed();
        }
        d.CountQuarter(review->UtcMs, review->Rating, step.StateBefore);
        maxId = reviewId;
        // Every item touched is to be worked out, should this import be cut
        // short; the fresh ones are done at its end, the others replayed. A
        // bulk is never cut short: it writes its fresh ones itself.
        const bool toReplay = inOrder ? created && !*bulk : m_touched.insert(itemId).second;
        if (toReplay && !s.toReplay.Bind(itemId).Run())
            return d.LineFailed();
        ++imported;
        return true;
    };

    const Database::TriggersOff countedHere(m_db);
    bool failed = false;
    SyncLineFeed feed(path, machine, from);
    while (!failed) {
        const std::optional<SyncLineFeed::Piece> piece = feed.Next();
        if (!piece)
            break;
        for (const SyncLineFeed::Line &line : piece->Lines) {
            if (Stopped() || !takeLine(line)) {
                failed = true;
                break;
            }
            lastView = QByteArrayView(piece->Text).sliced(line.Start, line.End - line.Start);
            doneTo = piece->TextStart + line.End + 1;
            if (!*bulk &&
                (inTransaction >= LinesPerTransaction ||
                 newInTransaction >= NewItemsPerTransaction || writeturn::StudyWaits()) &&
                !commit()) {
                failed = true;
                break;
            }
        }
        if (lastView) // the piece goes
            lastLine = std::exchange(lastView, std::nullopt)->toByteArray();
    }
    if (feed.EndedTooLong())
        ++damaged; // no line end in sight: a damaged line, or a file that is no log
    if (failed || !commit()) {
        if (open)
            setAside.Rollback();
        bulkRows.reset(); // its statements go before the connection
        StoreFailed();
        return std::nullopt;
    }
    if (!feed.ReadError().isEmpty())
        Notice({SyncNotice::Kind::FileUnusable, path, feed.ReadError()});
    if (damaged > 0)
        Notice({SyncNotice::Kind::DamagedLines, path, {}, damaged});
    if (unknown > 0)
        Notice({SyncNotice::Kind::UnknownLines, path, {}, unknown});
    return imported;
}

bool SyncFolder::ReplayTouched()
{
    if (m_touched.empty())
        return true;
    Database &d = *m_db;
    if (!PrepareReplay())
        return false;
    SyncReplay &replay = *d.replay;
    auto item = m_touched.begin();
    while (item != m_touched.end() && !Stopped()) {
        if (!d.Begin())
            return StoreFailed();
        for (int n = 0; n < ItemsPerTransaction && item != m_touched.end() &&
                        (n == 0 || !writeturn::StudyWaits());
             ++n, ++item) {
            d.replayed.addBindValue(static_cast<qint64>(*item));
            if (!d.Exec(d.replayed) || !replay.Replay(*item)) {
                if (!d.error.isValid())
                    d.error = replay.FailedQuery().lastError();
                d.Rollback();
                return StoreFailed();
            }
        }
        if (!d.Commit())
            return StoreFailed();
        m_touched.erase(m_touched.begin(), item);
    }
    return true;
}
