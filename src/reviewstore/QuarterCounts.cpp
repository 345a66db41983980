// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/QuarterCounts.h"

namespace {

constexpr std::int64_t QuarterMs = 15 * 60 * 1000;
constexpr int Again = 1;

} // namespace

// A quarter already in the table keeps its row and has the new counts added: 12 reviews there and
// 5 here make 17.
QuarterCounts::QuarterCounts(sqlite3 *db)
    : m_add(db, "INSERT INTO review_quarter VALUES (?, ?, ?, ?, ?)"
                " ON CONFLICT (start_ms) DO UPDATE SET reviews = reviews + excluded.reviews,"
                " again = again + excluded.again, seen = seen + excluded.seen,"
                " seen_again = seen_again + excluded.seen_again")
{}

// The map's key is the quarter's first ms: 1000000 goes to 900000, and -1, with its remainder
// raised to 899999, goes to -900000 rather than 0.
void QuarterCounts::Count(std::int64_t ms, int rating, int stateBefore)
{
    // Rounded down also before the epoch, as the triggers round.
    Counts &counts = m_quarters[ms - (ms % QuarterMs + QuarterMs) % QuarterMs];
    const bool again = rating == Again;
    const bool seen = stateBefore != 0;
    ++counts.Reviews;
    counts.Again += again ? 1 : 0;
    counts.Seen += seen ? 1 : 0;
    counts.SeenAgain += seen && again ? 1 : 0;
}

bool QuarterCounts::Write()
{
    for (const auto &[startMs, counts] : m_quarters) {
        if (!m_add.Bind(static_cast<qint64>(startMs))
                 .Bind(counts.Reviews)
                 .Bind(counts.Again)
                 .Bind(counts.Seen)
                 .Bind(counts.SeenAgain)
                 .Run())
            return false;
    }
    // Reached only when each row went in. After a failure the counts stay, also those already
    // added, so the transaction has to be rolled back and Clear called before counting again.
    m_quarters.clear();
    return true;
}
