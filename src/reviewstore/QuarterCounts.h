// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/SqliteStatement.h"

#include <cstdint>
#include <map>

// The study record's counts of reviews per quarter hour of UTC
// (review_quarter), which the store's triggers keep a review at a time. A
// writer of many reviews at once counts them here instead, by the
// triggers' own rules, and adds them to the table once a transaction.
class QuarterCounts
{
public:
    explicit QuarterCounts(sqlite3 *db);

    bool IsValid() const { return m_add.IsValid(); }
    // A review written at `ms` (UTC) with its rating, of an item in
    // `stateBefore` (0: new) before it.
    void Count(std::int64_t ms, int rating, int stateBefore);
    // Adds what was counted to the table and forgets it; false when SQLite
    // failed.
    bool Write();
    // Forgets what was counted, for a transaction rolled back.
    void Clear() { m_quarters.clear(); }

private:
    struct Counts
    {
        qint64 Reviews = 0;
        qint64 Again = 0;
        qint64 Seen = 0; // of items reviewed before
        qint64 SeenAgain = 0;
    };
    SqliteStatement m_add;
    std::map<std::int64_t, Counts> m_quarters; // by the first ms of the quarter
};
