// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewStore.h"

#include "reviewstore/ReviewSchema.h"
#include "reviewstore/SyncPlaces.h"
#include "reviewstore/WriteTurn.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Another copy of the program may be writing a review: wait that long for it.
constexpr int BusyTimeoutMs = 250;

// SQLite's primary result codes that tell the learner something.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqlitePermission = 3;
constexpr int SqliteNotADatabase = 26;

// When an item reviewed at `when` comes back `days` later: on the local
// calendar day of the review plus that many days, whatever the length of the
// days between (23 or 25 hours where the clock changes), at the time of day
// of the review, so that the items due on a day keep the order they were
// reviewed in. It is kept as ms since the epoch, as it always was: a time
// anywhere on its day means the day, so that a file written when due times
// were the review's time plus whole 24 hours still reads as it did (those of
// its items reviewed across a change of the clock come an hour off, and only
// near midnight a day off).
qint64 DueMsOf(const QDateTime &when, int days)
{
    const QDateTime local = when.toLocalTime();
    const QDate dueDay = local.date().addDays(days);
    const QDateTime due(dueDay, local.time());
    // A time the clock skips on that day is read past the gap, on the day;
    // should it not be, the day's start stands for it.
    return (due.isValid() && due.date() == dueDay ? due : dueDay.startOfDay()).toMSecsSinceEpoch();
}

ReviewStoreProblem ProblemOf(const QSqlError &error)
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
    default:
        return ReviewStoreProblem::Other;
    }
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
    QSqlQuery dueItems;
    QSqlQuery forgetPlace;
    QSqlQuery dataVersion;

    // The due items asked for last, kept current by what this store writes.
    std::optional<DueList> due;

    // The file's version: it moves when another connection commits.
    std::optional<qint64> DataVersion()
    {
        if (!dataVersion.exec() || !dataVersion.next())
            return std::nullopt;
        const qint64 version = dataVersion.value(0).toLongLong();
        dataVersion.finish();
        return version;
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
    static std::atomic<int> stores{0};
    m_connectionName = u"ankifuda-reviews-%1"_s.arg(++stores);
}

ReviewStore::~ReviewStore()
{
    Close();
}

bool ReviewStore::IsOpen() const
{
    return m_connection != nullptr;
}

void ReviewStore::Close()
{
    if (!m_connection)
        return;
    m_connection.reset(); // the queries and the handle go before the connection
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool ReviewStore::Fail(ReviewStoreProblem problem, const QString &detail)
{
    m_failure = {problem, detail};
    Close();
    return false;
}

bool ReviewStore::FailWith(const QSqlError &error)
{
    // SQLite's own words, without what Qt says of them.
    return Fail(ProblemOf(error),
                error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

bool ReviewStore::Open()
{
    if (m_connection)
        return true;
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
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
    // The write-ahead log makes a commit one append to the log; committed
    // reviews then survive any end of the program, and NORMAL syncs leave
    // only the last commits before a power cut at risk.
    QSqlQuery pragma(c.db);
    if (!pragma.exec(u"PRAGMA journal_mode = WAL"_s) ||
        !pragma.exec(u"PRAGMA synchronous = NORMAL"_s))
        return FailWith(c.LastError(pragma));
    if (!Migrate())
        return false;

    QSqlError unprepared;
    const auto prepare = [&c, &unprepared](QSqlQuery &query, const QString &statement) {
        query = QSqlQuery(c.db);
        if (query.prepare(statement))
            return true;
        unprepared = c.LastError(query);
        return false;
    };
    const bool prepared =
        prepare(c.findItem, u"SELECT id, stability, difficulty, state, last_ms"
                            " FROM item WHERE length = ? AND hash = ?"_s) &&
        prepare(
            c.insertItem,
            u"INSERT INTO item (length, hash, stability, difficulty, state, due_ms, last_ms,"
            " reps, lapses, deck_path, deck_offset) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 0, ?, ?)"_s) &&
        prepare(c.updateItem, u"UPDATE item SET stability = ?, difficulty = ?, state = ?,"
                              " due_ms = ?, last_ms = ?, reps = reps + 1, lapses = lapses + ?,"
                              " deck_path = ?, deck_offset = ? WHERE id = ?"_s) &&
        prepare(c.insertReview,
                u"INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
                " stability, difficulty) VALUES (?, ?, ?, ?, ?, ?, ?)"_s) &&
        prepare(c.dueItems, u"SELECT id, length, hash, deck_offset, due_ms FROM item"
                            " WHERE deck_path = ? AND due_ms < ?"_s) &&
        prepare(c.forgetPlace, u"UPDATE item SET deck_path = '' WHERE id = ?"_s) &&
        prepare(c.dataVersion, u"PRAGMA data_version"_s);
    if (!prepared)
        return FailWith(unprepared);
    c.dueItems.setForwardOnly(true); // read once: no rows kept behind
    m_failure = {};
    return true;
}

bool ReviewStore::Migrate()
{
    Connection &c = *m_connection;
    QSqlQuery query(c.db);
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return FailWith(c.LastError(query));
    const int version = query.value(0).toInt();
    query.finish();
    const int current = reviewschema::CurrentVersion();
    if (version > current)
        return Fail(ReviewStoreProblem::NewerVersion, {});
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

std::optional<review::Scheduler::Outcome> ReviewStore::Record(const ReviewedItem &item,
                                                              review::Rating rating,
                                                              const QDateTime &when,
                                                              const review::Scheduler &scheduler)
{
    if (!Open())
        return std::nullopt;
    Connection &c = *m_connection;
    // Before the sync folder's import, should one be running.
    const writeturn::StudyTurn turn;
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
    int stateBefore = static_cast<int>(review::ItemState::New);
    int elapsedDays = 0;
    if (c.findItem.next()) {
        id = c.findItem.value(0).toLongLong();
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
    if (const QSqlError error = c.Exec(u"COMMIT"_s); error.isValid())
        return failedWith(error);
    if (c.due)
        c.due->Put({*id, item.Fingerprint, item.Offset, dueMs}, item.DeckPath);
    if (m_recorded)
        m_recorded();
    return outcome;
}

const DueList *ReviewStore::DueListOf(const QString &deckPath, std::int64_t dueBeforeMs)
{
    if (!Open())
        return nullptr;
    Connection &c = *m_connection;
    if (c.due && c.due->IsFor(deckPath, dueBeforeMs))
        return &*c.due;
    c.due.reset();
    AdoptSyncedPlaces(c.db, deckPath);
    // The version first: a write by another program while the items are
    // read makes them be read again after OthersWrote.
    const std::optional<qint64> version = c.DataVersion();
    if (!version) {
        FailWith(c.LastError(c.dataVersion));
        return nullptr;
    }
    QSqlQuery &query = c.dueItems;
    query.addBindValue(deckPath);
    query.addBindValue(static_cast<qint64>(dueBeforeMs));
    if (!query.exec()) {
        FailWith(c.LastError(query));
        return nullptr;
    }
    DueList list(deckPath, dueBeforeMs, *version);
    while (query.next()) {
        DueItem due;
        due.Id = query.value(0).toLongLong();
        due.Fingerprint.Length = static_cast<std::uint32_t>(query.value(1).toLongLong());
        due.Fingerprint.Hash = static_cast<std::uint64_t>(query.value(2).toLongLong());
        due.Offset = query.value(3).toLongLong();
        due.DueMs = query.value(4).toLongLong();
        list.Put(due, deckPath);
    }
    query.finish();
    c.due = std::move(list);
    return &*c.due;
}

std::optional<std::vector<DueItem>> ReviewStore::DueItems(const QString &deckPath,
                                                          std::int64_t dueBeforeMs,
                                                          std::size_t limit,
                                                          const std::optional<DueItem> &after)
{
    const DueList *list = DueListOf(deckPath, dueBeforeMs);
    if (list == nullptr)
        return std::nullopt;
    return list->Page(limit, after);
}

std::optional<int> ReviewStore::CountDue(const QString &deckPath, std::int64_t dueBeforeMs)
{
    const DueList *list = DueListOf(deckPath, dueBeforeMs);
    if (list == nullptr)
        return std::nullopt;
    return list->Count();
}

bool ReviewStore::OthersWrote()
{
    if (!m_connection || !m_connection->due)
        return false;
    Connection &c = *m_connection;
    const std::optional<qint64> version = c.DataVersion();
    if (!version) {
        FailWith(c.LastError(c.dataVersion));
        return true;
    }
    if (*version == c.due->DataVersion())
        return false;
    c.due.reset();
    return true;
}

bool ReviewStore::ForgetPlaces(const std::vector<std::int64_t> &itemIds)
{
    if (itemIds.empty())
        return true;
    if (!Open())
        return false;
    Connection &c = *m_connection;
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
    if (const QSqlError error = c.Exec(u"COMMIT"_s); error.isValid()) {
        c.Exec(u"ROLLBACK"_s);
        return FailWith(error);
    }
    if (c.due) {
        for (const std::int64_t id : itemIds)
            c.due->Remove(id);
    }
    return true;
}
