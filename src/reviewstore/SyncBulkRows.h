// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/SqliteStatement.h"
#include "reviewstore/SyncReplay.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

// The rows of the review log and of the reviews' origins that a large import
// of the sync folder writes, held back and written many a statement: a
// million rows cost less that way than a statement each. Only for rows that
// are new for certain (ids after the last, lines the store does not hold),
// and read by nothing before Flush. The items it makes are written once, at
// the end, with their memory as worked out by then.
class SyncBulkRows
{
public:
    struct Review
    {
        std::int64_t Id = 0;
        std::int64_t ItemId = 0;
        std::int64_t Ms = 0;
        int Rating = 0;
        int State = 0;
        int ElapsedDays = 0;
        double Stability = 0;
        double Difficulty = 0;
        std::int64_t Seq = 0; // of its line in the log of machine
        int OffsetMinutes = 0;
    };

    SyncBulkRows(sqlite3 *db, QByteArray machine);
    bool IsValid() const;

    // False when rows written on the way failed (sqlite3_errmsg says why).
    bool Add(const Review &review);
    // Writes the rows held back.
    bool Flush();

    // The items' ids are given on from after.
    void ItemsAfter(std::int64_t after) { m_firstItemId = m_lastItemId = after; }
    // The id of an item new to the store, whose row is written by WriteItems.
    std::int64_t NewItem(std::int64_t length, std::int64_t hash, QByteArray deckName);
    // Whether the item is one it made and writes.
    bool Made(std::int64_t itemId) const { return itemId > m_firstItemId; }
    // The memory of an item it made, as worked out; none for one to work
    // out from all its reviews.
    using MemoryOf = std::function<const MemoryTrail *(std::int64_t)>;
    // When each item made is due (working that out takes the local time
    // zone's rules: a thread of its own does it while the store makes its
    // indexes).
    std::vector<std::int64_t> DueTimes(const MemoryOf &memory) const;
    // Writes the items made, each with its memory and due time, or as new.
    bool WriteItems(const MemoryOf &memory, const std::vector<std::int64_t> &dueTimes);

private:
    static constexpr std::size_t RowsAtOnce = 256;
    bool Write(SqliteStatement &reviews, SqliteStatement &origins, std::size_t from,
               std::size_t count);

    struct Item
    {
        std::int64_t Id = 0;
        std::int64_t Length = 0;
        std::int64_t Hash = 0;
        QByteArray DeckName;
    };

    const QByteArray m_machine;
    SqliteStatement m_insertItem;
    std::int64_t m_firstItemId = 0; // the last before those it made
    std::int64_t m_lastItemId = 0;
    std::vector<Item> m_items;
    SqliteStatement m_reviews;
    SqliteStatement m_origins;
    SqliteStatement m_review;
    SqliteStatement m_origin;
    std::vector<Review> m_pending;
};
