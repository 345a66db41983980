// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/FsrsScheduler.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>

// An item's memory worked out review by review, in the order SyncReplay
// takes them.
class MemoryTrail
{
public:
    // What a review was: the item's state before it, the days since the
    // one before, the memory after it.
    struct Step
    {
        int StateBefore = 0;
        int ElapsedDays = 0;
        review::MemoryState Memory;
    };
    Step Add(const review::Scheduler &scheduler, std::int64_t ms, int offsetMinutes, int rating);

    // The item after the reviews added (at least one).
    const review::MemoryState &Memory() const { return m_memory; }
    review::ItemState State() const { return m_state; }
    std::int64_t DueMs() const;
    std::int64_t LastMs() const { return m_lastMs; }
    std::int64_t Reps() const { return m_reps; }
    std::int64_t Lapses() const { return m_lapses; }

private:
    review::MemoryState m_memory;
    review::ItemState m_state = review::ItemState::New;
    std::int64_t m_lastMs = 0;
    int m_lastOffset = 0;
    int m_interval = 0;
    std::int64_t m_reps = 0;
    std::int64_t m_lapses = 0;
};

// Works out an item's memory again from all its reviews, of every machine,
// in time order through the scheduler: each review's calendar day is the
// reviewer's (their UTC offset then), and reviews at the same moment go in
// the order of machine id and line, so that every machine that holds the
// same reviews comes to the same memory. The memory columns of the reviews
// and the item's own (stability, difficulty, state, due, last, reps, lapses)
// are written in the caller's transaction.
class SyncReplay
{
public:
    SyncReplay(const QSqlDatabase &db, const review::Scheduler &scheduler);

    // The statement that writes an item's memory: its stability,
    // difficulty, state, due_ms, last_ms, reps and lapses, then its id.
    static constexpr const char *UpdateItemStatement =
        "UPDATE item SET stability = ?, difficulty = ?, state = ?, due_ms = ?, last_ms = ?,"
        " reps = ?, lapses = ? WHERE id = ?";

    bool Prepare();
    bool Replay(std::int64_t itemId);
    // Writes the item's row as the trail leaves it.
    bool WriteItem(std::int64_t itemId, const MemoryTrail &trail);
    const QSqlQuery &FailedQuery() const { return *m_failed; }

private:
    bool Failed(QSqlQuery &query);

    const review::Scheduler &m_scheduler;
    QSqlQuery m_reviews;
    QSqlQuery m_updateReview;
    QSqlQuery m_updateItem;
    QSqlQuery *m_failed = nullptr;
};

namespace syncreplay {

// The whole days from one review to the next by the reviewers' calendars.
int ElapsedDays(std::int64_t fromMs, int fromOffsetMinutes, std::int64_t toMs, int toOffsetMinutes);

// When an item reviewed at ms (the reviewer's UTC offset then) comes back
// `days` later: that many days after the reviewer's day, at their time of
// day, read on this machine's clock.
std::int64_t DueMs(std::int64_t ms, int offsetMinutes, int days);

} // namespace syncreplay
