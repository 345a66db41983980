// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewSchema.h"

#include <array>

namespace reviewschema {

namespace {

// The first ms of the quarter hour of UTC that the time `ms` (a column)
// falls in, rounded down also before the epoch.
QString QuarterOf(const QString &ms)
{
    return ms + QStringLiteral(" - (%1 % 900000 + 900000) % 900000").arg(ms);
}

// The statements that count the review `row` (NEW) in review_quarter, or
// take it out (OLD) of it.
QString CountIn(const QString &row)
{
    return QStringLiteral("INSERT INTO review_quarter VALUES (%1, 1, %2.rating = 1,"
                          " %2.state != 0, %2.state != 0 AND %2.rating = 1)"
                          " ON CONFLICT (start_ms) DO UPDATE SET reviews = reviews + 1,"
                          " again = again + excluded.again, seen = seen + excluded.seen,"
                          " seen_again = seen_again + excluded.seen_again;")
        .arg(QuarterOf(row + QStringLiteral(".reviewed_ms")), row);
}
QString TakeOut(const QString &row)
{
    const QString quarter = QuarterOf(row + QStringLiteral(".reviewed_ms"));
    return QStringLiteral("UPDATE review_quarter SET reviews = reviews - 1,"
                          " again = again - (%2.rating = 1), seen = seen - (%2.state != 0),"
                          " seen_again = seen_again - (%2.state != 0 AND %2.rating = 1)"
                          " WHERE start_ms = %1;"
                          " DELETE FROM review_quarter WHERE start_ms = %1 AND reviews <= 0;")
        .arg(quarter, row);
}

const std::array<QStringList, 4> Steps = {
    // 1: the first release of the store.
    QStringList{
        QStringLiteral("CREATE TABLE item ("
                       " id INTEGER PRIMARY KEY,"
                       " length INTEGER NOT NULL,"
                       " hash INTEGER NOT NULL,"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL,"
                       " state INTEGER NOT NULL,"
                       " due_ms INTEGER NOT NULL,"
                       " last_ms INTEGER NOT NULL,"
                       " reps INTEGER NOT NULL,"
                       " lapses INTEGER NOT NULL,"
                       " deck_path TEXT NOT NULL,"
                       " deck_offset INTEGER NOT NULL,"
                       " UNIQUE (length, hash))"),
        QStringLiteral("CREATE INDEX item_deck_due ON item (deck_path, due_ms)"),
        QStringLiteral("CREATE INDEX item_due ON item (due_ms)"),
        QStringLiteral("CREATE TABLE review ("
                       " id INTEGER PRIMARY KEY,"
                       " item_id INTEGER NOT NULL REFERENCES item (id),"
                       " reviewed_ms INTEGER NOT NULL,"
                       " rating INTEGER NOT NULL,"
                       " state INTEGER NOT NULL,"
                       " elapsed_days INTEGER NOT NULL,"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL)"),
        // The statistics read the log by time; rating and state ride along so
        // that counting reviews of a day never visits the table.
        QStringLiteral("CREATE INDEX review_time ON review (reviewed_ms, rating, state)"),
        QStringLiteral("CREATE INDEX review_item ON review (item_id, reviewed_ms)"),
    },
    // 2: the log's counts per quarter hour, kept by triggers as reviews are
    // written (by the program, by another copy of it, by any other writer
    // of the file), and counted once from the log of a store written
    // before them. Local days in every time zone begin on a quarter hour of
    // UTC, so the statistics sum a day of any zone from them.
    QStringList{
        QStringLiteral("CREATE TABLE IF NOT EXISTS review_quarter ("
                       " start_ms INTEGER PRIMARY KEY,"
                       " reviews INTEGER NOT NULL,"
                       " again INTEGER NOT NULL,"
                       " seen INTEGER NOT NULL,"
                       " seen_again INTEGER NOT NULL)"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS review_quarter_insert AFTER INSERT ON review"
                       " BEGIN %1 END")
            .arg(CountIn(QStringLiteral("NEW"))),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS review_quarter_delete AFTER DELETE ON review"
                       " BEGIN %1 END")
            .arg(TakeOut(QStringLiteral("OLD"))),
        // The log is never changed once written; should a row be, its counts
        // move with it.
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS review_quarter_update"
                       " AFTER UPDATE OF reviewed_ms, rating, state ON review BEGIN %1 %2 END")
            .arg(TakeOut(QStringLiteral("OLD")), CountIn(QStringLiteral("NEW"))),
        // One pass over the review_time index: some three seconds for ten
        // million reviews.
        QStringLiteral("DELETE FROM review_quarter"),
        QStringLiteral("INSERT INTO review_quarter"
                       " SELECT %1 AS quarter, count(*), sum(rating = 1), sum(state != 0),"
                       " sum(state != 0 AND rating = 1) FROM review GROUP BY quarter")
            .arg(QuarterOf(QStringLiteral("reviewed_ms"))),
    },
    // 3: the sync folder (SyncFolder), a step of its own.
    QStringList{
        QStringLiteral("CREATE TABLE review_origin ("
                       " machine TEXT NOT NULL,"
                       " seq INTEGER NOT NULL,"
                       " review_id INTEGER NOT NULL UNIQUE REFERENCES review (id),"
                       " offset_min INTEGER NOT NULL,"
                       " PRIMARY KEY (machine, seq)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE sync_read ("
                       " name TEXT PRIMARY KEY,"
                       " bytes INTEGER NOT NULL,"
                       " last_line BLOB NOT NULL)"),
        QStringLiteral("CREATE TABLE sync_own_log ("
                       " machine TEXT PRIMARY KEY,"
                       " bytes INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE sync_replay (item_id INTEGER PRIMARY KEY)"),
    },
    // 4: reviews of the sync folder taken back (withdrawn), by the machine
    // and line they were written as: never read into the store again. The
    // withdrawal's own log and line; none yet for one taken back here whose
    // line is still to be written to this machine's log.
    QStringList{
        QStringLiteral("CREATE TABLE sync_withdrawn ("
                       " machine TEXT NOT NULL,"
                       " seq INTEGER NOT NULL,"
                       " logged_by TEXT,"
                       " logged_seq INTEGER,"
                       " PRIMARY KEY (machine, seq)) WITHOUT ROWID"),
        // A copy before them read a withdrawal as a damaged line, and read
        // past it: every log is read again from its start (a union: nothing
        // doubles), so that none is missed.
        QStringLiteral("DELETE FROM sync_read"),
    },
};

} // namespace

std::span<const QStringList> Migrations()
{
    return Steps;
}

int CurrentVersion()
{
    return static_cast<int>(Steps.size());
}

} // namespace reviewschema
