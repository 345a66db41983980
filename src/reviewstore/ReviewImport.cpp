// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewImport.h"

#include "reviewstore/DueDay.h"
#include "reviewstore/QuarterCounts.h"
#include "reviewstore/SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

// An import of more reviews than this, and than the store holds, makes the
// log's indexes afresh rather than adding to them.
constexpr std::size_t LargeImport = 10'000;

struct LogEntry
{
    std::int64_t Ms = 0;
    review::Rating Rating = review::Rating::Good;
    bool Stored = false; // in the store already
};

// The trigger that counts every review written in review_quarter. A large
// import goes without it and writes the counts of its reviews itself, once
// a quarter hour.
constexpr const char *QuarterTrigger = "review_quarter_insert";

// A review of the import, to be written once its item has an id.
struct NewReview
{
    qint64 Ms;
    review::Rating Rating;
    review::ItemState StateBefore;
    int ElapsedDays;
    review::MemoryState Memory;
};

// What an item's whole history gives: its memory after the last review and
// the rows of the reviews it brings.
struct Replayed
{
    std::vector<NewReview> Rows;
    review::Scheduler::Outcome Outcome;
    review::ItemState State = review::ItemState::New;
    int Lapses = 0;
    std::size_t Reps = 0;
    qint64 LastMs = 0;
    qint64 DueMs = 0;
};

// Adds to `log` the imported reviews the store does not hold (its first
// `stored` entries), in time order with them.
void MergeImported(const ImportedItem &imported, std::vector<LogEntry> &log, std::size_t stored)
{
    for (const ImportedReviewEntry &review : imported.Reviews) {
        const bool known =
            std::any_of(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(stored),
                        [&review](const LogEntry &entry) { return entry.Ms == review.Ms; });
        if (!known)
            log.push_back({review.Ms, review.Rating, false});
    }
    if (log.size() != stored)
        std::stable_sort(log.begin(), log.end(),
                         [](const LogEntry &a, const LogEntry &b) { return a.Ms < b.Ms; });
}

// The memory the whole history gives, as the store's own reviews would have
// made it: whole days by the local calendar.
void Replay(const std::vector<LogEntry> &log, const LocalDays &days,
            const review::Scheduler &scheduler, Replayed &out)
{
    std::optional<review::MemoryState> memory;
    review::ItemState state = review::ItemState::New;
    review::Scheduler::Outcome outcome;
    QDate lastDay;
    int lapses = 0;
    out.Rows.clear();
    for (const LogEntry &entry : log) {
        const QDate day = days.DayOf(entry.Ms);
        const int elapsedDays =
            memory ? static_cast<int>(std::max<qint64>(lastDay.daysTo(day), 0)) : 0;
        const review::ItemState before = state;
        outcome = scheduler.Review(memory, elapsedDays, entry.Rating);
        if (memory && entry.Rating == review::Rating::Again)
            ++lapses;
        if (!entry.Stored)
            out.Rows.push_back({entry.Ms, entry.Rating, before, elapsedDays, outcome.Memory});
        memory = outcome.Memory;
        state = outcome.State;
        lastDay = day;
    }
    out.Outcome = outcome;
    out.State = state;
    out.Lapses = lapses;
    out.Reps = log.size();
    out.LastMs = log.back().Ms;
    out.DueMs = days.DueMsOf(out.LastMs, outcome.IntervalDays);
}

class Writer
{
public:
    Writer(sqlite3 *db, const LocalDays &days)
        : m_db(db)
        , m_days(days)
        , m_findItem(db, "SELECT id FROM item WHERE length = ? AND hash = ?")
        , m_storedReviews(db, "SELECT reviewed_ms, rating FROM review WHERE item_id = ?"
                              " ORDER BY reviewed_ms, id")
        , m_insertItem(db, "INSERT INTO item (length, hash, stability, difficulty, state, due_ms,"
                           " last_ms, reps, lapses, deck_path, deck_offset)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        , m_updateItem(db, "UPDATE item SET stability = ?, difficulty = ?, state = ?, due_ms = ?,"
                           " last_ms = ?, reps = ?, lapses = ?, deck_path = ?, deck_offset = ?"
                           " WHERE id = ?")
        , m_insertReview(db, InsertReviewsSql(1).c_str())
        , m_insertReviews(db, InsertReviewsSql(ReviewsAtOnce).c_str())
        , m_quarters(db)
    {}

    bool IsValid() const
    {
        return m_findItem.IsValid() && m_storedReviews.IsValid() && m_insertItem.IsValid() &&
               m_updateItem.IsValid() && m_insertReview.IsValid() && m_insertReviews.IsValid() &&
               m_quarters.IsValid();
    }

    // From here on the writer counts the reviews it writes per quarter hour,
    // as the trigger would, for WriteQuarters().
    void CountQuarters() { m_countQuarters = true; }

    // Adds the counts of the reviews written to review_quarter; true when it
    // went well.
    bool WriteQuarters() { return m_quarters.Write(); }

    // Writes the reviews still held back; true when it went well.
    bool Flush()
    {
        for (const PendingReview &row : m_pending) {
            if (!Bind(m_insertReview, row).Run())
                return false;
        }
        m_pending.clear();
        return true;
    }

    // Whether an item is found in the store as it was before the import.
    bool IsStored(const ReviewedItem &item)
    {
        m_findItem.Bind(static_cast<qint64>(item.Fingerprint.Length))
            .Bind(static_cast<qint64>(item.Fingerprint.Hash));
        const bool found = m_findItem.Next();
        m_findItem.Reset();
        return found;
    }

    // Writes one item's reviews; the number written, or nothing. `ahead`
    // is its history replayed already, for an item that is new to the store
    // and comes once in the import.
    std::optional<int> Write(const ImportedItem &imported, const review::Scheduler &scheduler,
                             const Replayed *ahead = nullptr)
    {
        const ReviewedItem &item = imported.Item;
        std::optional<qint64> id;
        if (ahead == nullptr) {
            m_findItem.Bind(static_cast<qint64>(item.Fingerprint.Length))
                .Bind(static_cast<qint64>(item.Fingerprint.Hash));
            if (m_findItem.Next())
                id = m_findItem.Integer(0);
            m_findItem.Reset();

            m_log.clear();
            if (id) {
                // What it holds includes the reviews held back.
                if (!Flush())
                    return std::nullopt;
                m_storedReviews.Bind(*id);
                while (m_storedReviews.Next())
                    m_log.push_back({m_storedReviews.Integer(0),
                                     static_cast<review::Rating>(m_storedReviews.Integer(1)),
                                     true});
            }
            const std::size_t stored = m_log.size();
            MergeImported(imported, m_log, stored);
            if (m_log.size() == stored)
                return 0;
            Replay(m_log, m_days, scheduler, m_replayed);
            ahead = &m_replayed;
        }
        const Replayed &replayed = *ahead;

        // The item with its memory after the last review, written once.
        SqliteStatement &write = id ? m_updateItem : m_insertItem;
        if (!id)
            write.Bind(static_cast<qint64>(item.Fingerprint.Length))
                .Bind(static_cast<qint64>(item.Fingerprint.Hash));
        write.Bind(replayed.Outcome.Memory.Stability)
            .Bind(replayed.Outcome.Memory.Difficulty)
            .Bind(static_cast<qint64>(replayed.State))
            .Bind(replayed.DueMs)
            .Bind(replayed.LastMs)
            .Bind(static_cast<qint64>(replayed.Reps))
            .Bind(static_cast<qint64>(replayed.Lapses))
            .Bind(item.DeckPath.toUtf8())
            .Bind(static_cast<qint64>(item.Offset));
        if (id)
            write.Bind(*id);
        if (!write.Run())
            return std::nullopt;
        if (!id)
            id = sqlite3_last_insert_rowid(m_db);

        // The rows go in as they came, many to a statement: the log gets
        // the same ids in the same order as one by one.
        if (m_countQuarters)
            Count(replayed.Rows);
        for (const NewReview &row : replayed.Rows) {
            m_pending.push_back({*id, row});
            if (m_pending.size() == ReviewsAtOnce) {
                for (const PendingReview &pending : m_pending)
                    Bind(m_insertReviews, pending);
                if (!m_insertReviews.RunToRebind())
                    return std::nullopt;
                m_pending.clear();
            }
        }
        const int written = static_cast<int>(replayed.Rows.size());
        return written;
    }

    // The history of an item new to the store and once in the import,
    // replayed as Write() would.
    static void ReplayNew(const ImportedItem &imported, const LocalDays &days,
                          const review::Scheduler &scheduler, std::vector<LogEntry> &log,
                          Replayed &out)
    {
        log.clear();
        MergeImported(imported, log, 0);
        Replay(log, days, scheduler, out);
    }

private:
    // Rows of the log written by one statement.
    static constexpr std::size_t ReviewsAtOnce = 256;

    static std::string InsertReviewsSql(std::size_t rows)
    {
        std::string sql = "INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
                          " stability, difficulty) VALUES (?, ?, ?, ?, ?, ?, ?)";
        for (std::size_t row = 1; row < rows; ++row)
            sql += ", (?, ?, ?, ?, ?, ?, ?)";
        return sql;
    }

    void Count(const std::vector<NewReview> &rows)
    {
        for (const NewReview &row : rows)
            m_quarters.Count(row.Ms, static_cast<int>(row.Rating),
                             static_cast<int>(row.StateBefore));
    }

    struct PendingReview
    {
        qint64 ItemId;
        NewReview Row;
    };

    static SqliteStatement &Bind(SqliteStatement &insert, const PendingReview &pending)
    {
        const NewReview &row = pending.Row;
        return insert.Bind(pending.ItemId)
            .Bind(static_cast<qint64>(row.Ms))
            .Bind(static_cast<qint64>(row.Rating))
            .Bind(static_cast<qint64>(row.StateBefore))
            .Bind(static_cast<qint64>(row.ElapsedDays))
            .Bind(row.Memory.Stability)
            .Bind(row.Memory.Difficulty);
    }

    sqlite3 *m_db;
    const LocalDays &m_days;
    SqliteStatement m_findItem;
    SqliteStatement m_storedReviews;
    SqliteStatement m_insertItem;
    SqliteStatement m_updateItem;
    SqliteStatement m_insertReview;
    SqliteStatement m_insertReviews;
    bool m_countQuarters = false;
    QuarterCounts m_quarters;
    std::vector<LogEntry> m_log;
    Replayed m_replayed;
    std::vector<PendingReview> m_pending;
};

// Replays, on a thread of its own, the histories of the items that are new
// to the store and come once in the import, while the store is written with
// those before them. The others are replayed in order by the writer, as they
// depend on what is written before them.
class ReplayAhead
{
public:
    ReplayAhead(const std::vector<ImportedItem> &items, std::vector<bool> ahead,
                const LocalDays &days, const review::Scheduler &scheduler)
        : m_items(items)
        , m_ahead(std::move(ahead))
        , m_results(items.size())
        , m_thread([this, &days, &scheduler](const std::stop_token &stop) {
            Run(stop, days, scheduler);
        })
    {}

    // The history of item `index` replayed, or null when it is not replayed
    // ahead.
    const Replayed *Of(std::size_t index)
    {
        if (!m_ahead[index])
            return nullptr;
        for (std::size_t done = m_done.load(std::memory_order_acquire); done <= index;
             done = m_done.load(std::memory_order_acquire))
            m_done.wait(done, std::memory_order_acquire);
        return &m_results[index];
    }

private:
    void Run(const std::stop_token &stop, const LocalDays &days, const review::Scheduler &scheduler)
    {
        constexpr std::size_t Batch = 256; // items told done at once
        std::vector<LogEntry> log;
        for (std::size_t i = 0; i < m_items.size() && !stop.stop_requested(); ++i) {
            if (m_ahead[i])
                Writer::ReplayNew(m_items[i], days, scheduler, log, m_results[i]);
            if ((i + 1) % Batch == 0 || i + 1 == m_items.size()) {
                m_done.store(i + 1, std::memory_order_release);
                m_done.notify_one();
            }
        }
    }

    const std::vector<ImportedItem> &m_items;
    const std::vector<bool> m_ahead;
    std::vector<Replayed> m_results; // freed together at the end, by the thread that writes
    std::atomic<std::size_t> m_done{0};
    std::jthread m_thread; // last: it starts when all else is there, and is joined first
};

// Which items can be replayed ahead: those with reviews that the store does
// not hold and that no item before them in the import is. A store without
// items is asked nothing.
std::vector<bool> NewOnce(const std::vector<ImportedItem> &items, Writer &writer,
                          bool storeHasItems)
{
    struct FingerprintHash
    {
        std::size_t operator()(const deck::ItemFingerprint &f) const
        {
            return std::hash<std::uint64_t>()(f.Hash ^ (std::uint64_t{f.Length} << 40));
        }
    };
    std::unordered_set<deck::ItemFingerprint, FingerprintHash> seen;
    std::vector<bool> ahead(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ReviewedItem &item = items[i].Item;
        if (items[i].Reviews.empty() || !seen.insert(item.Fingerprint).second)
            continue;
        ahead[i] = !storeHasItems || !writer.IsStored(item);
    }
    return ahead;
}

// A large import into a store that no other connection has open writes
// straight into the file, through a rollback journal synced in full, rather
// than into the write-ahead log, which the file would then take in whole
// a second time. The log comes back after it, whether it went well or not,
// and the store notes the file as its own write left it. With another
// connection open on the file (the study window's), the log stays, and
// nothing waits for that connection.
class FileAlone
{
public:
    FileAlone(ReviewStore &store, const QSqlDatabase &db, sqlite3 *handle)
        : m_store(store)
        , m_db(db)
    {
        QSqlQuery query(m_db);
        if (!query.exec(u"PRAGMA journal_mode"_s) || !query.next())
            return;
        const QString mode = query.value(0).toString();
        if (!query.exec(u"PRAGMA synchronous"_s) || !query.next())
            return;
        const QString synchronous = query.value(0).toString();
        if (!query.exec(u"PRAGMA busy_timeout"_s) || !query.next())
            return;
        const int busyMs = query.value(0).toInt();
        query.finish();
        sqlite3_busy_timeout(handle, 0);
        m_alone = query.exec(u"PRAGMA journal_mode = DELETE"_s) && query.next() &&
                  query.value(0).toString() == u"delete"_s;
        query.finish();
        sqlite3_busy_timeout(handle, busyMs);
        if (!m_alone)
            return;
        m_restore = {u"PRAGMA journal_mode = %1"_s.arg(mode),
                     u"PRAGMA synchronous = %1"_s.arg(synchronous)};
        QSqlQuery(u"PRAGMA synchronous = FULL"_s, m_db);
    }
    FileAlone(const FileAlone &) = delete;
    FileAlone &operator=(const FileAlone &) = delete;
    // After the transaction's commit or rollback.
    ~FileAlone()
    {
        if (!m_alone)
            return;
        for (const QString &statement : m_restore)
            QSqlQuery(statement, m_db);
        m_store.NoteWrittenOnConnection();
    }

private:
    ReviewStore &m_store;
    QSqlDatabase m_db;
    bool m_alone = false;
    QStringList m_restore; // the modes as they were
};

} // namespace

ReviewImport::ReviewImport(QString storePath)
    : m_storePath(std::move(storePath))
{}

std::optional<int> ReviewImport::Write(const std::vector<ImportedItem> &items,
                                       const review::Scheduler &scheduler)
{
    // The store opens (and brings up to date) its file; the import writes
    // on its connection.
    ReviewStore store(m_storePath);
    if (!store.Open()) {
        m_failure = store.Failure();
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(store.ConnectionName());
    sqlite3 *handle = SqliteHandleOf(db);
    const auto failed = [this, &db](const QString &detail) -> std::optional<int> {
        QSqlQuery(u"ROLLBACK"_s, db);
        m_failure = {ReviewStoreProblem::Other, detail};
        return std::nullopt;
    };
    if (handle == nullptr)
        return failed(u"no SQLite handle"_s);
    qint64 firstMs = std::numeric_limits<qint64>::max();
    qint64 lastMs = std::numeric_limits<qint64>::min();
    for (const ImportedItem &item : items) {
        for (const ImportedReviewEntry &review : item.Reviews) {
            firstMs = std::min<qint64>(firstMs, review.Ms);
            lastMs = std::max<qint64>(lastMs, review.Ms);
        }
    }
    m_failure = {};
    if (firstMs > lastMs)
        return 0;
    const LocalDays days(firstMs, lastMs);
    int written = 0;
    // A log larger than the store's own goes in faster without the indexes
    // of the log and of the items, which are made again from the whole log
    // after it, and without the trigger that counts each review: the writer
    // counts them itself (all in the same transaction, as the store's
    // tables say them).
    std::size_t importing = 0;
    for (const ImportedItem &item : items)
        importing += item.Reviews.size();
    bool large = false;
    {
        SqliteStatement count(handle, "SELECT COUNT(*) FROM review");
        large = importing > LargeImport && count.Next() &&
                static_cast<qint64>(importing) > count.Integer(0);
        count.Reset();
    }
    std::optional<FileAlone> alone;
    if (large)
        alone.emplace(store, db, handle);
    {
        // Room in memory for the pages of the indexes that a large import
        // touches everywhere; the connection goes when the import is done.
        QSqlQuery(u"PRAGMA cache_size = -131072"_s, db);
        if (QSqlQuery begin(db); !begin.exec(u"BEGIN IMMEDIATE"_s))
            return failed(begin.lastError().databaseText());
        QStringList setAside; // kind, name, statement that makes it again
        bool storeHasItems = true;
        {
            SqliteStatement count(handle, "SELECT EXISTS (SELECT 1 FROM item)");
            storeHasItems = !count.Next() || count.Integer(0) != 0;
            count.Reset();
            if (large) {
                SqliteStatement made(handle, "SELECT type, name, sql FROM sqlite_master WHERE"
                                             " (type = 'index' AND tbl_name IN ('review', 'item')"
                                             " AND sql IS NOT NULL)"
                                             " OR (type = 'trigger' AND name = ?)");
                made.Bind(QByteArray(QuarterTrigger));
                while (made.Next())
                    setAside << QString::fromUtf8(made.Text(0)) << QString::fromUtf8(made.Text(1))
                             << QString::fromUtf8(made.Text(2));
                if (!made.Done())
                    return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
            }
        }
        Writer writer(handle, days);
        if (!writer.IsValid())
            return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
        for (qsizetype i = 0; i < setAside.size(); i += 3) {
            const bool trigger = setAside[i] == u"trigger"_s;
            if (QSqlQuery drop(db); !drop.exec(
                    u"DROP %1 \"%2\""_s.arg(trigger ? u"TRIGGER"_s : u"INDEX"_s, setAside[i + 1])))
                return failed(drop.lastError().databaseText());
            if (trigger)
                writer.CountQuarters();
        }
        ReplayAhead ahead(items, NewOnce(items, writer, storeHasItems), days, scheduler);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Reviews.empty())
                continue;
            const std::optional<int> count = writer.Write(items[i], scheduler, ahead.Of(i));
            if (!count)
                return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
            written += *count;
        }
        if (!writer.Flush() || !writer.WriteQuarters())
            return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
        for (qsizetype i = 2; i < setAside.size(); i += 3) {
            if (QSqlQuery make(db); !make.exec(setAside[i]))
                return failed(make.lastError().databaseText());
        }
    }
    if (QSqlQuery commit(db); !commit.exec(u"COMMIT"_s))
        return failed(commit.lastError().databaseText());
    return written;
}
