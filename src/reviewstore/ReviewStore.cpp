// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStore.h"

#include "reviewstore/DueDay.h"
#include "reviewstore/FirstDueCache.h"
#include "reviewstore/FirstDueRead.h"
#include "reviewstore/ReviewSchema.h"
#include "reviewstore/StoreFileIdentity.h"
#include "reviewstore/SyncPlaces.h"
#include "reviewstore/WriteTurn.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#ifndef _WIN32
#include "reviewstore/SqliteStatement.h"

#include <sqlite3.h>
#endif

#include <atomic>
#include <cerrno>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Another copy of the program may be writing a review: wait that long for it.
constexpr int BusyTimeoutMs = 250;
// The log is moved into the file by the store itself, once it has grown to
// this size: then the store knows every write to the file it made, and
// tells a file written over by another program from its own. (Another
// program that moves the log into the file itself, as SQLite's own shell
// does after a thousand pages, reads as one that wrote over it.)
constexpr qint64 CheckpointLogBytes = 4 * 1024 * 1024;

// SQLite's primary result codes that tell the learner something.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteIoError = 10;
constexpr int SqliteCantOpen = 14;
constexpr int SqlitePermission = 3;
constexpr int SqliteNotADatabase = 26;

// The system's error (errno) behind the last I/O error SQLite met on db.
int SystemErrorOf(const QSqlDatabase &db)
{
#ifndef _WIN32
    sqlite3 *connection = SqliteHandleOf(db);
    return connection != nullptr ? sqlite3_system_errno(connection) : 0;
#else
    Q_UNUSED(db);
    return 0; // the driver's own copy of SQLite is out of reach
#endif
}

// systemError: the system's error behind it, where SQLite met one.
ReviewStoreProblem ProblemOf(const QSqlError &error, int systemError)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff; // the primary code
    if (!ok)
        return ReviewStoreProblem::Other;
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return ReviewStoreProblem::Busy;
    case SqliteReadOnly:
    case SqliteCantOpen:
    case SqlitePermission:
        return ReviewStoreProblem::CannotWrite;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return ReviewStoreProblem::Damaged;
    case SqliteFull:
        return ReviewStoreProblem::DiskFull;
    case SqliteIoError:
        // The shared-memory file of the log that cannot grow, say, as a
        // store there is opened on a full disk.
        return systemError == ENOSPC ? ReviewStoreProblem::DiskFull : ReviewStoreProblem::Other;
    default:
        return ReviewStoreProblem::Other;
    }
}

bool SameFile(const std::optional<deck::FileIdentity> &a,
              const std::optional<deck::FileIdentity> &b)
{
    return a && b && a->Device == b->Device && a->File == b->File;
}

// The log and its index have the file's name with these endings.
QString LogPath(const QString &filePath)
{
    return filePath + QStringLiteral("-wal");
}
QString LogIndexPath(const QString &filePath)
{
    return filePath + QStringLiteral("-shm");
}

// SQLite moves the log into the file when its last connection closes; into
// a file put in place of the store's, written over since, that would mix
// the two. This connection closes without. (On Windows a file open cannot
// be replaced or deleted, and Qt's driver has a SQLite of its own.)
void CloseWithoutCheckpoint([[maybe_unused]] const QSqlDatabase &db)
{
#ifndef _WIN32
    if (sqlite3 *native = SqliteHandleOf(db))
        sqlite3_db_config(native, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
#endif
}

qint64 Signed(std::uint64_t hash)
{
    return static_cast<qint64>(hash); // the same bits
}

} // namespace

struct ReviewStore::Connection
{
    QSqlDatabase db;
    QSqlQuery findItem;
    QSqlQuery insertItem;
    QSqlQuery updateItem;
    QSqlQuery insertReview;
    QSqlQuery duePage;
    QSqlQuery duePageAfter;
    QSqlQuery dueCount;
    QSqlQuery forgetPlace;
    QSqlQuery dataVersion;

    // The file's version when due items were read last.
    std::optional<qint64> dueVersion;
    // What was read last of one deck's due items before one bound: its count
    // and its first page, as long as nothing was written since (this store
    // forgets them when it writes, OthersWrote when another program did), so
    // that opening the deck again reads nothing.
    struct DueSnapshot
    {
        QString deckPath;
        std::int64_t dueBeforeMs = 0;
        std::optional<int> count;
        std::size_t firstLimit = 0;
        std::optional<std::vector<DueItem>> firstPage;

        bool IsFor(const QString &path, std::int64_t bound) const
        {
            return dueBeforeMs == bound && deckPath == path;
        }
    };
    std::optional<DueSnapshot> due;

    DueSnapshot &DueOf(const QString &path, std::int64_t bound)
    {
        if (!due || !due->IsFor(path, bound)) {
            // Items only other machines reviewed become this deck's before
            // its due items are read.
            AdoptSyncedPlaces(db, path);
            due = DueSnapshot{path, bound, {}, 0, {}};
        }
        return *due;
    }

    // The file's version: it moves when another connection commits.
    std::optional<qint64> DataVersion()
    {
        if (!dataVersion.exec() || !dataVersion.next())
            return std::nullopt;
        const qint64 version = dataVersion.value(0).toLongLong();
        dataVersion.finish();
        return version;
    }

    // Prepares statement into query; false, with what went wrong in
    // unprepared, when it cannot.
    bool Prepare(QSqlQuery &query, const QString &statement, QSqlError &unprepared)
    {
        query = QSqlQuery(db);
        if (query.prepare(statement))
            return true;
        unprepared = LastError(query);
        return false;
    }

    // The statements of the writes, prepared at the first write.
    bool writesPrepared = false;
    bool PrepareWrites(QSqlError &unprepared)
    {
        if (writesPrepared)
            return true;
        writesPrepared =
            Prepare(findItem,
                    u"SELECT id, stability, difficulty, state, last_ms, due_ms, reps, lapses,"
                    " deck_path, deck_offset FROM item WHERE length = ? AND hash = ?"_s,
                    unprepared) &&
            Prepare(insertItem,
                    u"INSERT INTO item (length, hash, stability, difficulty, state, due_ms,"
                    " last_ms, reps, lapses, deck_path, deck_offset)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, 1, 0, ?, ?)"_s,
                    unprepared) &&
            Prepare(updateItem,
                    u"UPDATE item SET stability = ?, difficulty = ?, state = ?, due_ms = ?,"
                    " last_ms = ?, reps = reps + 1, lapses = lapses + ?, deck_path = ?,"
                    " deck_offset = ? WHERE id = ?"_s,
                    unprepared) &&
            Prepare(insertReview,
                    u"INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
                    " stability, difficulty) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                    unprepared) &&
            Prepare(forgetPlace, u"UPDATE item SET deck_path = '' WHERE id = ?"_s, unprepared);
        return writesPrepared;
    }

    // Runs a statement without parameters; what went wrong, if anything
    // (an invalid error when nothing did).
    QSqlError Exec(const QString &statement)
    {
        QSqlQuery query(db);
        query.exec(statement);
        return query.lastError();
    }
    QSqlError LastError(const QSqlQuery &query) const
    {
        return query.lastError().isValid() ? query.lastError() : db.lastError();
    }
};

QString ReviewStore::DefaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(FileName);
}

QString ReviewStore::DeckPathKey(const QString &deckPath)
{
    const QFileInfo deck(deckPath);
    const QString canonical = deck.canonicalFilePath();
    return canonical.isEmpty() ? deck.absoluteFilePath() : canonical;
}

ReviewStore::ReviewStore(QString filePath)
    : m_filePath(std::move(filePath))
{
    // Unique in the process, also beside the stores of a module's own copy
    // of this class (the package module's), which counts on its own.
    static std::atomic<int> stores{0};
    m_connectionName =
        u"ankifuda-reviews-%1-%2"_s.arg(++stores).arg(reinterpret_cast<quintptr>(this), 0, 16);
}

ReviewStore::~ReviewStore()
{
    m_ahead.reset(); // its reader done
    Close();
    // Kept from the files at rest, after the last connection closed: the
    // next start finds its first due item there while nothing wrote since.
    if (!m_firstDueDeck.isEmpty() && !NotMadeYet())
        WriteFirstDueCache(m_filePath, m_firstDueDeck);
}

bool ReviewStore::IsOpen() const
{
    return m_connection != nullptr;
}

bool ReviewStore::NotMadeYet() const
{
    // Nothing at the path, not even a link to a file gone.
    return !m_connection && !QFileInfo(m_filePath).isSymLink() && !QFileInfo::exists(m_filePath);
}

void ReviewStore::Close()
{
    if (!m_connection)
        return;
    const bool ours = StillAtItsPath();
    if (!ours)
        CloseWithoutCheckpoint(m_connection->db);
    m_connection.reset(); // the queries and the handle go before the connection
    QSqlDatabase::removeDatabase(m_connectionName);
    // The log left behind belongs to the file that was open, not to what is
    // at the path now: SQLite would put it into that at its next opening.
    if (!ours) {
        if (SameFile(StoreFileIdentity(LogPath(m_filePath)), m_log))
            QFile::remove(LogPath(m_filePath));
        if (SameFile(StoreFileIdentity(LogIndexPath(m_filePath)), m_logIndex))
            QFile::remove(LogIndexPath(m_filePath));
    }
    m_file.reset();
    m_log.reset();
    m_logIndex.reset();
}

bool ReviewStore::StillAtItsPath() const
{
    if (!m_file)
        return true;
    const std::optional<deck::FileIdentity> now = StoreFileIdentity(m_filePath);
    if (now == m_file)
        return true;
    // The same file, its log folded into it by the sync folder's connection.
    return now && now->Device == m_file->Device && now->File == m_file->File &&
           writeturn::FoldedHere(*now);
}

bool ReviewStore::Fail(ReviewStoreProblem problem, const QString &detail)
{
    // A file written over reads as damaged, or answers anything: the cause
    // is that it is no longer the store's.
    if (!StillAtItsPath())
        return FailReplaced();
    m_failure = {problem, detail};
    Close();
    return false;
}

bool ReviewStore::FailReplaced()
{
    m_failure = {ReviewStoreProblem::Replaced, {}};
    // Whatever the learner put at the path (a copy kept elsewhere, most
    // likely) becomes the store only when it is sound throughout.
    m_checkWhenOpened = true;
    Close();
    return false;
}

void ReviewStore::NoteOwnWrite()
{
    Connection &c = *m_connection;
    if (!writeturn::BackgroundFolds() &&
        QFileInfo(LogPath(m_filePath)).size() >= CheckpointLogBytes)
        c.Exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s); // the log begins afresh, empty
    m_file = StoreFileIdentity(m_filePath);
    m_log = StoreFileIdentity(LogPath(m_filePath));
    m_logIndex = StoreFileIdentity(LogIndexPath(m_filePath));
}

void ReviewStore::NoteWrittenOnConnection()
{
    if (m_connection)
        NoteOwnWrite();
}

bool ReviewStore::FailWith(const QSqlError &error)
{
    // SQLite's own words, without what Qt says of them.
    const int systemError = m_connection ? SystemErrorOf(m_connection->db) : 0;
    return Fail(ProblemOf(error, systemError),
                error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

bool ReviewStore::Open()
{
    if (m_connection)
        return true;
    const QFileInfo file(m_filePath);
    if (!QDir().mkpath(file.absolutePath()))
        return Fail(ReviewStoreProblem::CannotWrite, {});
    // A folder or a device at the path (a link to one) is no store.
    if (file.exists() && !file.isFile())
        return Fail(ReviewStoreProblem::CannotWrite, {});
    m_connection = std::make_unique<Connection>();
    Connection &c = *m_connection;
    c.db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    if (!c.db.isValid())
        return Fail(ReviewStoreProblem::Other, c.db.lastError().text());
    c.db.setDatabaseName(m_filePath);
    c.db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(BusyTimeoutMs));
    if (!c.db.open())
        return FailWith(c.db.lastError());
    // The version comes first: a file the store refuses keeps every byte,
    // and even asking for the journal's mode writes the file's header.
    QSqlQuery pragma(c.db);
    if (!pragma.exec(u"PRAGMA user_version"_s) || !pragma.next())
        return FailWith(c.LastError(pragma));
    const int version = pragma.value(0).toInt();
    pragma.finish();
    if (version > reviewschema::CurrentVersion())
        return Fail(ReviewStoreProblem::NewerVersion, {});
    if (m_checkWhenOpened) {
        if (!pragma.exec(u"PRAGMA quick_check"_s) || !pragma.next())
            return FailWith(c.LastError(pragma));
        const bool sound = pragma.value(0).toString() == u"ok"_s;
        pragma.finish();
        if (!sound)
            return Fail(ReviewStoreProblem::Damaged, {});
    }
    // An older file is brought up to date in the journal it has, so that
    // a step that fails is rolled back and leaves it as it was.
    if (!Migrate(version))
        return false;
    // The write-ahead log makes a commit one append to the log; committed
    // reviews then survive any end of the program, and NORMAL syncs leave
    // only the last commits before a power cut at risk. The store moves the
    // log into the file itself (NoteOwnWrite).
    if (!pragma.exec(u"PRAGMA journal_mode = WAL"_s) ||
        !pragma.exec(u"PRAGMA synchronous = NORMAL"_s) ||
        !pragma.exec(u"PRAGMA wal_autocheckpoint = 0"_s))
        return FailWith(c.LastError(pragma));

    // The reads of the due items are prepared now, the writes at the first
    // write: a start shows its first due item without them.
    QSqlError unprepared;
    const bool prepared =
        // In the order of the index on deck and due time (then id, the
        // row's own key): no sorting, and only the rows of the page read.
        c.Prepare(c.duePage,
                  u"SELECT id, length, hash, deck_offset, due_ms FROM item"
                  " WHERE deck_path = ? AND due_ms < ? ORDER BY due_ms, id LIMIT ?"_s,
                  unprepared) &&
        c.Prepare(c.duePageAfter,
                  u"SELECT id, length, hash, deck_offset, due_ms FROM item"
                  " WHERE deck_path = ? AND due_ms < ? AND (due_ms, id) > (?, ?)"
                  " ORDER BY due_ms, id LIMIT ?"_s,
                  unprepared) &&
        c.Prepare(c.dueCount, u"SELECT count(*) FROM item WHERE deck_path = ? AND due_ms < ?"_s,
                  unprepared) &&
        c.Prepare(c.dataVersion, u"PRAGMA data_version"_s, unprepared);
    if (!prepared)
        return FailWith(unprepared);
    c.duePage.setForwardOnly(true); // read once: no rows kept behind
    c.duePageAfter.setForwardOnly(true);
    NoteOwnWrite();
    if (!m_file)
        return Fail(ReviewStoreProblem::CannotWrite, {});
    m_checkWhenOpened = false;
    m_failure = {};
    return true;
}

bool ReviewStore::Migrate(int version)
{
    Connection &c = *m_connection;
    QSqlQuery query(c.db);
    const int current = reviewschema::CurrentVersion();
    if (version == current)
        return true;
    if (const QSqlError error = c.Exec(u"BEGIN IMMEDIATE"_s); error.isValid())
        return FailWith(error);
    const auto steps = reviewschema::Migrations();
    for (std::size_t step = static_cast<std::size_t>(version); step < steps.size(); ++step) {
        for (const QString &statement : steps[step]) {
            if (!query.exec(statement)) {
                const QSqlError error = c.LastError(query);
                c.Exec(u"ROLLBACK"_s);
                return FailWith(error);
            }
        }
    }
    QSqlError error = c.Exec(u"PRAGMA user_version = %1"_s.arg(current));
    if (!error.isValid())
        error = c.Exec(u"COMMIT"_s);
    if (error.isValid()) {
        c.Exec(u"ROLLBACK"_s);
        return FailWith(error);
    }
    return true;
}

std::optional<review::Scheduler::Outcome>
ReviewStore::Record(const ReviewedItem &item, review::Rating rating, const QDateTime &when,
                    const review::Scheduler &scheduler, RecordedReview *recorded)
{
    if (!Open())
        return std::nullopt;
    if (!StillAtItsPath()) {
        FailReplaced();
        return std::nullopt;
    }
    Connection &c = *m_connection;
    if (QSqlError unprepared; !c.PrepareWrites(unprepared)) {
        FailWith(unprepared);
        return std::nullopt;
    }
    // Before the sync folder's import, should one be running.
    const writeturn::StudyTurn turn;
    if (!turn.Held()) {
        m_failure = {ReviewStoreProblem::HeldLong, {}}; // the file stays open
        return std::nullopt;
    }
    if (const QSqlError error = c.Exec(u"BEGIN IMMEDIATE"_s); error.isValid()) {
        FailWith(error);
        return std::nullopt;
    }
    const auto failedWith = [this, &c](const QSqlError &error) {
        c.Exec(u"ROLLBACK"_s);
        FailWith(error);
        return std::nullopt;
    };
    const auto failed = [&c, &failedWith](const QSqlQuery &query) {
        return failedWith(c.LastError(query));
    };

    c.findItem.addBindValue(static_cast<qint64>(item.Fingerprint.Length));
    c.findItem.addBindValue(Signed(item.Fingerprint.Hash));
    if (!c.findItem.exec())
        return failed(c.findItem);
    std::optional<qint64> id;
    std::optional<review::MemoryState> memory;
    std::optional<RecordedReview::ItemRow> before;
    int stateBefore = static_cast<int>(review::ItemState::New);
    int elapsedDays = 0;
    if (c.findItem.next()) {
        id = c.findItem.value(0).toLongLong();
        const QSqlQuery &row = c.findItem;
        before = RecordedReview::ItemRow{
            row.value(1).toDouble(),   row.value(2).toDouble(),   row.value(3).toInt(),
            row.value(5).toLongLong(), row.value(4).toLongLong(), row.value(6).toInt(),
            row.value(7).toInt(),      row.value(8).toString(),   row.value(9).toLongLong()};
        memory =
            review::MemoryState{c.findItem.value(1).toDouble(), c.findItem.value(2).toDouble()};
        stateBefore = c.findItem.value(3).toInt();
        // Whole days by the calendar: a review late in the evening and one
        // the next morning are a day apart.
        const QDate last = QDateTime::fromMSecsSinceEpoch(c.findItem.value(4).toLongLong()).date();
        elapsedDays = static_cast<int>(std::max<qint64>(last.daysTo(when.toLocalTime().date()), 0));
    }
    c.findItem.finish();

    const review::Scheduler::Outcome outcome = scheduler.Review(memory, elapsedDays, rating);
    const qint64 nowMs = when.toMSecsSinceEpoch();
    const qint64 dueMs = DueMsOf(when, outcome.IntervalDays);
    const int state = static_cast<int>(outcome.State);
    if (id) {
        QSqlQuery &update = c.updateItem;
        for (const QVariant &value :
             {QVariant(outcome.Memory.Stability), QVariant(outcome.Memory.Difficulty),
              QVariant(state), QVariant(dueMs), QVariant(nowMs),
              QVariant(rating == review::Rating::Again ? 1 : 0), QVariant(item.DeckPath),
              QVariant(static_cast<qint64>(item.Offset)), QVariant(*id)})
            update.addBindValue(value);
        if (!update.exec())
            return failed(update);
    } else {
        QSqlQuery &insert = c.insertItem;
        for (const QVariant &value :
             {QVariant(static_cast<qint64>(item.Fingerprint.Length)),
              QVariant(Signed(item.Fingerprint.Hash)), QVariant(outcome.Memory.Stability),
              QVariant(outcome.Memory.Difficulty), QVariant(state), QVariant(dueMs),
              QVariant(nowMs), QVariant(item.DeckPath), QVariant(static_cast<qint64>(item.Offset))})
            insert.addBindValue(value);
        if (!insert.exec())
            return failed(insert);
        id = insert.lastInsertId().toLongLong();
    }
    QSqlQuery &log = c.insertReview;
    for (const QVariant &value :
         {QVariant(*id), QVariant(nowMs), QVariant(static_cast<int>(rating)), QVariant(stateBefore),
          QVariant(elapsedDays), QVariant(outcome.Memory.Stability),
          QVariant(outcome.Memory.Difficulty)})
        log.addBindValue(value);
    if (!log.exec())
        return failed(log);
    const qint64 reviewId = log.lastInsertId().toLongLong();
    if (const QSqlError error = c.Exec(u"COMMIT"_s); error.isValid())
        return failedWith(error);
    NoteOwnWrite();
    c.due.reset();
    if (recorded != nullptr)
        *recorded = {reviewId, *id, item.Fingerprint, std::move(before)};
    if (m_recorded)
        m_recorded();
    return outcome;
}

bool ReviewStore::CommitOwnWrite()
{
    Connection &c = *m_connection;
    if (const QSqlError error = c.Exec(u"COMMIT"_s); error.isValid()) {
        c.Exec(u"ROLLBACK"_s);
        return FailWith(error);
    }
    NoteOwnWrite();
    return true;
}

bool ReviewStore::TakeBack(const RecordedReview &review)
{
    if (!Open())
        return false;
    if (!StillAtItsPath())
        return FailReplaced();
    if (writeturn::BackgroundHoldsLong()) {
        m_failure = {ReviewStoreProblem::HeldLong, {}};
        return false;
    }
    Connection &c = *m_connection;
    if (const QSqlError error = c.Exec(u"BEGIN IMMEDIATE"_s); error.isValid())
        return FailWith(error);
    const auto failed = [this, &c](const QSqlQuery &query) {
        const QSqlError error = c.LastError(query);
        c.Exec(u"ROLLBACK"_s);
        return FailWith(error);
    };
    const auto run = [&c](QSqlQuery &query, const QString &statement, const QVariantList &values) {
        query = QSqlQuery(c.db);
        if (!query.prepare(statement))
            return false;
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    };
    // Only the item's last review goes: one written after it (by another
    // program) would be left reading a memory state that no longer is.
    QSqlQuery query(c.db);
    const QVariant itemId(static_cast<qint64>(review.ItemId));
    if (!run(query, u"SELECT MAX(id) FROM review WHERE item_id = ?"_s, {itemId}))
        return failed(query);
    const bool last = query.next() && query.value(0).toLongLong() == review.ReviewId;
    query.finish();
    if (!last) {
        c.Exec(u"ROLLBACK"_s);
        m_failure = {};
        return false;
    }
    // A review already in this machine's sync log is withdrawn there too:
    // the sync folder writes the line that takes it back on every machine.
    const QVariant reviewId(static_cast<qint64>(review.ReviewId));
    if (!run(query, u"SELECT machine, seq FROM review_origin WHERE review_id = ?"_s, {reviewId}))
        return failed(query);
    const bool logged = query.next();
    const QVariantList origin =
        logged ? QVariantList{query.value(0), query.value(1)} : QVariantList{};
    query.finish();
    if (logged &&
        (!run(query, u"DELETE FROM review_origin WHERE review_id = ?"_s, {reviewId}) ||
         !run(query, u"INSERT OR IGNORE INTO sync_withdrawn (machine, seq) VALUES (?, ?)"_s,
              origin)))
        return failed(query);
    if (!run(query, u"DELETE FROM review WHERE id = ?"_s, {reviewId}))
        return failed(query);
    if (const std::optional<RecordedReview::ItemRow> &row = review.Before) {
        if (!run(query,
                 u"UPDATE item SET stability = ?, difficulty = ?, state = ?, due_ms = ?,"
                 " last_ms = ?, reps = ?, lapses = ?, deck_path = ?, deck_offset = ?"
                 " WHERE id = ?"_s,
                 {row->Stability, row->Difficulty, row->State, QVariant(qint64(row->DueMs)),
                  QVariant(qint64(row->LastMs)), row->Reps, row->Lapses, row->DeckPath,
                  QVariant(qint64(row->Offset)), itemId}))
            return failed(query);
    } else if (!run(query, u"DELETE FROM item WHERE id = ?"_s, {itemId})) {
        return failed(query);
    }
    if (!CommitOwnWrite())
        return false;
    c.due.reset();
    if (logged && m_recorded)
        m_recorded();
    return true;
}

bool ReviewStore::NoteDueVersion()
{
    Connection &c = *m_connection;
    if (c.dueVersion)
        return true;
    // The version first: a write by another program while the items are
    // read is seen by OthersWrote.
    c.dueVersion = c.DataVersion();
    return c.dueVersion || FailWith(c.LastError(c.dataVersion));
}

std::optional<std::vector<DueItem>> ReviewStore::DueItems(const QString &deckPath,
                                                          std::int64_t dueBeforeMs,
                                                          std::size_t limit,
                                                          const std::optional<DueItem> &after)
{
    m_firstDueDeck = deckPath;
    if (std::optional<FirstDueAhead> ahead = std::exchange(m_ahead, std::nullopt);
        ahead && !m_connection && !after && limit == 1 && ahead->DeckPath == deckPath &&
        ahead->DueBeforeMs == dueBeforeMs) {
        if (std::optional<std::vector<DueItem>> first = ahead->Page.get())
            return first;
    }
    if (NotMadeYet()) {
        m_answeredUnmade = true;
        return std::vector<DueItem>{};
    }
    if (!Open() || !NoteDueVersion())
        return std::nullopt;
    Connection &c = *m_connection;
    Connection::DueSnapshot &snapshot = c.DueOf(deckPath, dueBeforeMs);
    if (!after && snapshot.firstPage && snapshot.firstLimit == limit)
        return snapshot.firstPage;
    QSqlQuery &query = after ? c.duePageAfter : c.duePage;
    query.addBindValue(deckPath);
    query.addBindValue(static_cast<qint64>(dueBeforeMs));
    if (after) {
        query.addBindValue(static_cast<qint64>(after->DueMs));
        query.addBindValue(static_cast<qint64>(after->Id));
    }
    // SQLite reads a negative limit as none.
    query.addBindValue(limit > static_cast<std::size_t>(std::numeric_limits<qint64>::max())
                           ? qint64(-1)
                           : static_cast<qint64>(limit));
    if (!query.exec()) {
        FailWith(c.LastError(query));
        return std::nullopt;
    }
    std::vector<DueItem> page;
    while (query.next()) {
        DueItem due;
        due.Id = query.value(0).toLongLong();
        due.Fingerprint.Length = static_cast<std::uint32_t>(query.value(1).toLongLong());
        due.Fingerprint.Hash = static_cast<std::uint64_t>(query.value(2).toLongLong());
        due.Offset = query.value(3).toLongLong();
        due.DueMs = query.value(4).toLongLong();
        page.push_back(due);
    }
    query.finish();
    if (!after) {
        snapshot.firstLimit = limit;
        snapshot.firstPage = page;
    }
    return page;
}

void ReviewStore::ReadFirstDueAhead(const QString &deckPath, std::int64_t dueBeforeMs)
{
    // A store not made yet, or open already, answers at once.
    if (m_connection || NotMadeYet())
        return;
    m_firstDueDeck = deckPath;
    // Kept at the end of the last run, and nothing wrote the store since:
    // no SQLite at all.
    if (std::optional<std::vector<DueItem>> kept =
            CachedFirstDueItem(m_filePath, deckPath, dueBeforeMs)) {
        std::promise<std::optional<std::vector<DueItem>>> known;
        known.set_value(std::move(kept));
        m_ahead = FirstDueAhead{deckPath, dueBeforeMs, known.get_future()};
        return;
    }
    m_ahead = FirstDueAhead{
        deckPath, dueBeforeMs,
        std::async(std::launch::async, ReadFirstDueItem, m_filePath, deckPath, dueBeforeMs)};
}

std::optional<int> ReviewStore::CountDue(const QString &deckPath, std::int64_t dueBeforeMs)
{
    if (NotMadeYet()) {
        m_answeredUnmade = true;
        return 0;
    }
    if (!Open() || !NoteDueVersion())
        return std::nullopt;
    Connection &c = *m_connection;
    Connection::DueSnapshot &snapshot = c.DueOf(deckPath, dueBeforeMs);
    if (snapshot.count)
        return snapshot.count;
    c.dueCount.addBindValue(deckPath);
    c.dueCount.addBindValue(static_cast<qint64>(dueBeforeMs));
    if (!c.dueCount.exec() || !c.dueCount.next()) {
        FailWith(c.LastError(c.dueCount));
        return std::nullopt;
    }
    const int count = c.dueCount.value(0).toInt();
    c.dueCount.finish();
    snapshot.count = count;
    return count;
}

bool ReviewStore::OthersWrote()
{
    // Another program (the sync folder's import) made the file since the
    // due items were answered without one.
    if (!m_connection && m_answeredUnmade && !NotMadeYet()) {
        m_answeredUnmade = false;
        return true;
    }
    if (!m_connection || !m_connection->dueVersion)
        return false;
    Connection &c = *m_connection;
    const std::optional<qint64> version = c.DataVersion();
    if (!version) {
        FailWith(c.LastError(c.dataVersion));
        return true;
    }
    if (*version == *c.dueVersion)
        return false;
    c.dueVersion.reset();
    c.due.reset();
    return true;
}

bool ReviewStore::ForgetPlaces(const std::vector<std::int64_t> &itemIds)
{
    if (itemIds.empty())
        return true;
    if (!Open())
        return false;
    if (!StillAtItsPath())
        return FailReplaced();
    Connection &c = *m_connection;
    if (QSqlError unprepared; !c.PrepareWrites(unprepared))
        return FailWith(unprepared);
    if (const QSqlError error = c.Exec(u"BEGIN IMMEDIATE"_s); error.isValid())
        return FailWith(error);
    for (const std::int64_t id : itemIds) {
        c.forgetPlace.addBindValue(static_cast<qint64>(id));
        if (!c.forgetPlace.exec()) {
            const QSqlError error = c.LastError(c.forgetPlace);
            c.Exec(u"ROLLBACK"_s);
            return FailWith(error);
        }
    }
    if (!CommitOwnWrite())
        return false;
    c.due.reset();
    return true;
}
