// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewImport.h"

#include "reviewstore/DueDay.h"
#include "reviewstore/SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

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
        , m_insertReview(db, "INSERT INTO review (item_id, reviewed_ms, rating, state,"
                             " elapsed_days, stability, difficulty) VALUES (?, ?, ?, ?, ?, ?, ?)")
    {}

    bool IsValid() const
    {
        return m_findItem.IsValid() && m_storedReviews.IsValid() && m_insertItem.IsValid() &&
               m_updateItem.IsValid() && m_insertReview.IsValid();
    }

    // Writes one item's reviews; the number written, or nothing.
    std::optional<int> Write(const ImportedItem &imported, const review::Scheduler &scheduler)
    {
        const ReviewedItem &item = imported.Item;
        std::optional<qint64> id;
        m_findItem.Bind(static_cast<qint64>(item.Fingerprint.Length))
            .Bind(static_cast<qint64>(item.Fingerprint.Hash));
        if (m_findItem.Next())
            id = m_findItem.Integer(0);
        m_findItem.Reset();

        m_log.clear();
        if (id) {
            m_storedReviews.Bind(*id);
            while (m_storedReviews.Next())
                m_log.push_back({m_storedReviews.Integer(0),
                                 static_cast<review::Rating>(m_storedReviews.Integer(1)), true});
        }
        const std::size_t stored = m_log.size();
        for (const ImportedReviewEntry &review : imported.Reviews) {
            const bool known =
                std::any_of(m_log.begin(), m_log.begin() + static_cast<std::ptrdiff_t>(stored),
                            [&review](const LogEntry &entry) { return entry.Ms == review.Ms; });
            if (!known)
                m_log.push_back({review.Ms, review.Rating, false});
        }
        if (m_log.size() == stored)
            return 0;
        std::stable_sort(m_log.begin(), m_log.end(),
                         [](const LogEntry &a, const LogEntry &b) { return a.Ms < b.Ms; });

        // The memory the whole history gives, as the store's own reviews
        // would have made it: whole days by the local calendar.
        std::optional<review::MemoryState> memory;
        review::ItemState state = review::ItemState::New;
        review::Scheduler::Outcome outcome;
        QDate lastDay;
        int lapses = 0;
        m_rows.clear();
        for (const LogEntry &entry : m_log) {
            const QDate day = m_days.DayOf(entry.Ms);
            const int elapsedDays =
                memory ? static_cast<int>(std::max<qint64>(lastDay.daysTo(day), 0)) : 0;
            const review::ItemState before = state;
            outcome = scheduler.Review(memory, elapsedDays, entry.Rating);
            if (memory && entry.Rating == review::Rating::Again)
                ++lapses;
            if (!entry.Stored)
                m_rows.push_back({entry.Ms, entry.Rating, before, elapsedDays, outcome.Memory});
            memory = outcome.Memory;
            state = outcome.State;
            lastDay = day;
        }

        // The item with its memory after the last review, written once.
        const qint64 lastMs = m_log.back().Ms;
        SqliteStatement &write = id ? m_updateItem : m_insertItem;
        if (!id)
            write.Bind(static_cast<qint64>(item.Fingerprint.Length))
                .Bind(static_cast<qint64>(item.Fingerprint.Hash));
        write.Bind(outcome.Memory.Stability)
            .Bind(outcome.Memory.Difficulty)
            .Bind(static_cast<qint64>(state))
            .Bind(m_days.DueMsOf(lastMs, outcome.IntervalDays))
            .Bind(lastMs)
            .Bind(static_cast<qint64>(m_log.size()))
            .Bind(static_cast<qint64>(lapses))
            .Bind(item.DeckPath.toUtf8())
            .Bind(static_cast<qint64>(item.Offset));
        if (id)
            write.Bind(*id);
        if (!write.Run())
            return std::nullopt;
        if (!id)
            id = sqlite3_last_insert_rowid(m_db);

        for (const NewReview &row : m_rows) {
            m_insertReview.Bind(*id)
                .Bind(static_cast<qint64>(row.Ms))
                .Bind(static_cast<qint64>(row.Rating))
                .Bind(static_cast<qint64>(row.StateBefore))
                .Bind(static_cast<qint64>(row.ElapsedDays))
                .Bind(row.Memory.Stability)
                .Bind(row.Memory.Difficulty);
            if (!m_insertReview.Run())
                return std::nullopt;
        }
        const int written = static_cast<int>(m_rows.size());
        return written;
    }

private:
    // A review of the import, to be written once its item has an id.
    struct NewReview
    {
        qint64 Ms;
        review::Rating Rating;
        review::ItemState StateBefore;
        int ElapsedDays;
        review::MemoryState Memory;
    };

    sqlite3 *m_db;
    const LocalDays &m_days;
    SqliteStatement m_findItem;
    SqliteStatement m_storedReviews;
    SqliteStatement m_insertItem;
    SqliteStatement m_updateItem;
    SqliteStatement m_insertReview;
    std::vector<LogEntry> m_log;
    std::vector<NewReview> m_rows;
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
    {
        // Room in memory for the pages of the indexes that a large import
        // touches everywhere; the connection goes when the import is done.
        QSqlQuery(u"PRAGMA cache_size = -131072"_s, db);
        if (QSqlQuery begin(db); !begin.exec(u"BEGIN IMMEDIATE"_s))
            return failed(begin.lastError().databaseText());
        // A log larger than the store's own goes in faster without the
        // indexes of the log, which are made again from the whole log after
        // it (in the same transaction, as the store's tables say them).
        std::size_t importing = 0;
        for (const ImportedItem &item : items)
            importing += item.Reviews.size();
        QStringList indexes;
        {
            SqliteStatement count(handle, "SELECT COUNT(*) FROM review");
            const qint64 held = count.Next() ? count.Integer(0) : 0;
            count.Reset();
            if (importing > LargeImport && static_cast<qint64>(importing) > held) {
                SqliteStatement made(handle,
                                     "SELECT name, sql FROM sqlite_master WHERE"
                                     " type = 'index' AND tbl_name = 'review' AND sql IS NOT NULL");
                while (made.Next())
                    indexes << QString::fromUtf8(made.Text(0)) << QString::fromUtf8(made.Text(1));
                if (!made.Done())
                    return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
            }
        }
        for (qsizetype i = 0; i < indexes.size(); i += 2) {
            if (QSqlQuery drop(db); !drop.exec(u"DROP INDEX \"%1\""_s.arg(indexes[i])))
                return failed(drop.lastError().databaseText());
        }
        Writer writer(handle, days);
        if (!writer.IsValid())
            return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
        for (const ImportedItem &item : items) {
            if (item.Reviews.empty())
                continue;
            const std::optional<int> count = writer.Write(item, scheduler);
            if (!count)
                return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
            written += *count;
        }
        for (qsizetype i = 1; i < indexes.size(); i += 2) {
            if (QSqlQuery make(db); !make.exec(indexes[i]))
                return failed(make.lastError().databaseText());
        }
    }
    if (QSqlQuery commit(db); !commit.exec(u"COMMIT"_s))
        return failed(commit.lastError().databaseText());
    return written;
}
