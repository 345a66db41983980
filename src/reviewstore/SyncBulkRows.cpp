// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncBulkRows.h"

#include <string>

namespace {

// Builds INSERT texts of one or many rows and feeds them from two queues in memory. Reviews wait
// in one until a full batch is written, with Flush writing the remainder row by row; new items
// wait in the other, already numbered, until WriteItems. DueTimes has to run between the last
// NewItem and WriteItems, which pairs its results with the items by position. No transaction is
// opened here, so the caller brackets the work and rolls back on failure.
std::string Rows(const char *insert, const char *row, std::size_t rows)
{
    std::string sql = insert;
    // Two rows of "(?, ?)" give "VALUES (?, ?), (?, ?)".
    for (std::size_t n = 0; n < rows; ++n)
        sql += (n == 0 ? " " : ", ") + std::string(row);
    return sql;
}

// The columns stand in the order in which Write binds them; a change to one needs the same change
// in the other.
constexpr const char *InsertReviews = "INSERT INTO review (id, item_id, reviewed_ms, rating, state,"
                                      " elapsed_days, stability, difficulty) VALUES";
constexpr const char *ReviewRow = "(?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char *InsertOrigins =
    "INSERT INTO review_origin (machine, seq, review_id, offset_min) VALUES";
constexpr const char *OriginRow = "(?, ?, ?, ?)";

} // namespace

SyncBulkRows::SyncBulkRows(sqlite3 *db, QByteArray machine)
    : m_machine(std::move(machine))
    // An item only another machine has seen is filed under its deck's file
    // name until a deck of that name opens here (AdoptSyncedPlaces).
    , m_insertItem(db, "INSERT INTO item (id, length, hash, stability, difficulty, state, due_ms,"
                       " last_ms, reps, lapses, deck_path, deck_offset)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)")
    , m_reviews(db, Rows(InsertReviews, ReviewRow, RowsAtOnce).c_str())
    , m_origins(db, Rows(InsertOrigins, OriginRow, RowsAtOnce).c_str())
    , m_review(db, Rows(InsertReviews, ReviewRow, 1).c_str())
    , m_origin(db, Rows(InsertOrigins, OriginRow, 1).c_str())
{
    m_pending.reserve(RowsAtOnce);
}

bool SyncBulkRows::IsValid() const
{
    return m_insertItem.IsValid() && m_reviews.IsValid() && m_origins.IsValid() &&
           m_review.IsValid() && m_origin.IsValid();
}

// The id is handed out before the row exists, so that reviews can refer to it: after
// ItemsAfter(40) the first item gets 41. Fingerprints are not compared here, so the caller looks
// for an existing item first.
std::int64_t SyncBulkRows::NewItem(std::int64_t length, std::int64_t hash, QByteArray deckName)
{
    m_items.push_back({++m_lastItemId, length, hash, std::move(deckName)});
    return m_lastItemId;
}

// Runs on a helper thread during WriteBulk, so the item list must not change until it ends. An
// item without a trail gets 0, which keeps the positions aligned.
std::vector<std::int64_t> SyncBulkRows::DueTimes(const MemoryOf &memory) const
{
    std::vector<std::int64_t> due;
    due.reserve(m_items.size());
    for (const Item &item : m_items) {
        const MemoryTrail *trail = memory(item.Id);
        due.push_back(trail != nullptr ? trail->DueMs() : 0);
    }
    return due;
}

bool SyncBulkRows::WriteItems(const MemoryOf &memory, const std::vector<std::int64_t> &dueTimes)
{
    for (std::size_t n = 0; n < m_items.size(); ++n) {
        const Item &item = m_items[n];
        const MemoryTrail *trail = memory(item.Id);
        m_insertItem.Bind(static_cast<qint64>(item.Id))
            .Bind(static_cast<qint64>(item.Length))
            .Bind(static_cast<qint64>(item.Hash));
        // Both branches bind seven values after the first three, so that the deck name lands on
        // the eleventh placeholder.
        if (trail != nullptr)
            m_insertItem.Bind(static_cast<double>(trail->Memory().Stability))
                .Bind(static_cast<double>(trail->Memory().Difficulty))
                .Bind(static_cast<qint64>(trail->State()))
                .Bind(static_cast<qint64>(dueTimes[n]))
                .Bind(static_cast<qint64>(trail->LastMs()))
                .Bind(static_cast<qint64>(trail->Reps()))
                .Bind(static_cast<qint64>(trail->Lapses()));
        else
            m_insertItem.Bind(0.0)
                .Bind(0.0)
                .Bind(qint64{0})
                .Bind(qint64{0})
                .Bind(qint64{0})
                .Bind(qint64{0})
                .Bind(qint64{0});
        if (!m_insertItem.Bind(item.DeckName).Run())
            return false;
    }
    m_items.clear();
    return true;
}

// The 256th review triggers the write. The queue is emptied even if that fails.
bool SyncBulkRows::Add(const Review &review)
{
    m_pending.push_back(review);
    if (m_pending.size() < RowsAtOnce)
        return true;
    const bool written = Write(m_reviews, m_origins, 0, RowsAtOnce);
    m_pending.clear();
    return written;
}

bool SyncBulkRows::Flush()
{
    // Of 600 reviews, Add has written 512 and 88 are left for here.
    for (std::size_t n = 0; n < m_pending.size(); ++n) {
        if (!Write(m_review, m_origin, n, 1))
            return false;
    }
    m_pending.clear();
    return true;
}

// The count must equal the rows both statements were prepared for, because placeholders are
// numbered on across rows: the second review's id is the ninth value.
bool SyncBulkRows::Write(SqliteStatement &reviews, SqliteStatement &origins, std::size_t from,
                         std::size_t count)
{
    for (std::size_t n = from; n < from + count; ++n) {
        const Review &row = m_pending[n];
        reviews.Bind(static_cast<qint64>(row.Id))
            .Bind(static_cast<qint64>(row.ItemId))
            .Bind(static_cast<qint64>(row.Ms))
            .Bind(static_cast<qint64>(row.Rating))
            .Bind(static_cast<qint64>(row.State))
            .Bind(static_cast<qint64>(row.ElapsedDays))
            .Bind(row.Stability)
            .Bind(row.Difficulty);
        origins.Bind(m_machine)
            .Bind(static_cast<qint64>(row.Seq))
            .Bind(static_cast<qint64>(row.Id))
            .Bind(static_cast<qint64>(row.OffsetMinutes));
    }
    // Every placeholder was bound anew above, so the old values need no clearing.
    return reviews.RunToRebind() && origins.RunToRebind();
}
