// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncReplay.h"

#include <QDateTime>
#include <QTimeZone>
#include <QVariant>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Rebuilds an item's scheduling state by running its stored reviews through the scheduler from the
// first one on. Replay reads the reviews in order, hands each to a MemoryTrail, writes the
// resulting step to the review's row and ends with WriteItem for the item's row. The trail carries
// memory, state and counts from review to review. Prepare must succeed before Replay or WriteItem
// runs.
constexpr std::int64_t MsPerMinute = 60'000;
constexpr std::int64_t MsPerDay = 86'400'000;

// Rounds down rather than toward zero, so that moments before the epoch get the right day: local
// -1 gives (-1 - 86'400'000 + 1) / 86'400'000 = -1, where plain division gives 0.
std::int64_t DayOf(std::int64_t ms, int offsetMinutes)
{
    const std::int64_t local = ms + offsetMinutes * MsPerMinute;
    return local >= 0 ? local / MsPerDay : (local - MsPerDay + 1) / MsPerDay;
}

} // namespace

namespace syncreplay {

int ElapsedDays(std::int64_t fromMs, int fromOffsetMinutes, std::int64_t toMs, int toOffsetMinutes)
{
    const std::int64_t days = DayOf(toMs, toOffsetMinutes) - DayOf(fromMs, fromOffsetMinutes);
    // A later review can fall on an earlier calendar day when offsets differ: 15:00 UTC at +540 is
    // day 1, 16:00 UTC at 0 is still day 0, and the -1 becomes 0.
    return static_cast<int>(std::max<std::int64_t>(days, 0));
}

std::int64_t DueMs(std::int64_t ms, int offsetMinutes, int days)
{
    const QDateTime there =
        QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offsetMinutes * 60);
    const QDate dueDay = there.date().addDays(days);
    // Built without a zone, so the reviewer's wall-clock time is read as local time here: 09:00 at
    // +540 with 3 days comes due at 09:00 on this machine's clock.
    const QDateTime due(dueDay, there.time());
    // A time the local clock skips on that day reads past the gap; should
    // it not, the day's start stands for it.
    return (due.isValid() && due.date() == dueDay ? due : dueDay.startOfDay()).toMSecsSinceEpoch();
}

} // namespace syncreplay

SyncReplay::SyncReplay(const QSqlDatabase &db, const review::Scheduler &scheduler)
    : m_scheduler(scheduler)
    , m_reviews(db)
    , m_updateReview(db)
    , m_updateItem(db)
{}

// Returns false so that callers can return it directly. FailedQuery may be called only after a
// failure: the pointer is null until then.
bool SyncReplay::Failed(QSqlQuery &query)
{
    m_failed = &query;
    return false;
}

bool SyncReplay::Prepare()
{
    // A review of this machine not in its log yet counts as at its local
    // offset, and comes after those of the same moment.
    if (!m_reviews.prepare(u"SELECT r.id, r.reviewed_ms, r.rating, o.offset_min FROM review r"
                           " LEFT JOIN review_origin o ON o.review_id = r.id WHERE r.item_id = ?"
                           " ORDER BY r.reviewed_ms, o.machine IS NULL, o.machine, o.seq, r.id"_s))
        return Failed(m_reviews);
    m_reviews.setForwardOnly(true);
    if (!m_updateReview.prepare(u"UPDATE review SET state = ?, elapsed_days = ?, stability = ?,"
                                " difficulty = ? WHERE id = ?"_s))
        return Failed(m_updateReview);
    if (!m_updateItem.prepare(QString::fromLatin1(UpdateItemStatement)))
        return Failed(m_updateItem);
    return true;
}

bool SyncReplay::Replay(std::int64_t itemId)
{
    struct Row
    {
        qint64 id;
        qint64 ms;
        int rating;
        int offset;
    };
    m_reviews.addBindValue(static_cast<qint64>(itemId));
    if (!m_reviews.exec())
        return Failed(m_reviews);
    // The rows are collected and the read finished before the first update, as the updates write
    // to the table being read.
    std::vector<Row> rows;
    while (m_reviews.next()) {
        const qint64 ms = m_reviews.value(1).toLongLong();
        const QVariant offset = m_reviews.value(3);
        rows.push_back({m_reviews.value(0).toLongLong(), ms, m_reviews.value(2).toInt(),
                        offset.isNull() ? QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc() / 60
                                        : offset.toInt()});
    }
    m_reviews.finish();
    if (rows.empty())
        return true;

    MemoryTrail trail;
    for (const Row &row : rows) {
        const MemoryTrail::Step step = trail.Add(m_scheduler, row.ms, row.offset, row.rating);
        // Bound by position, in the order of Prepare's placeholders: the state is from before the
        // review, stability and difficulty from after it.
        for (const QVariant &value :
             {QVariant(step.StateBefore), QVariant(step.ElapsedDays),
              QVariant(step.Memory.Stability), QVariant(step.Memory.Difficulty), QVariant(row.id)})
            m_updateReview.addBindValue(value);
        if (!m_updateReview.exec())
            return Failed(m_updateReview);
    }
    return WriteItem(itemId, trail);
}

bool SyncReplay::WriteItem(std::int64_t itemId, const MemoryTrail &trail)
{
    for (const QVariant &value :
         {QVariant(trail.Memory().Stability), QVariant(trail.Memory().Difficulty),
          QVariant(static_cast<int>(trail.State())), QVariant(static_cast<qint64>(trail.DueMs())),
          QVariant(static_cast<qint64>(trail.LastMs())),
          QVariant(static_cast<qint64>(trail.Reps())),
          QVariant(static_cast<qint64>(trail.Lapses())), QVariant(static_cast<qint64>(itemId))})
        m_updateItem.addBindValue(value);
    if (!m_updateItem.exec())
        return Failed(m_updateItem);
    return true;
}

MemoryTrail::Step MemoryTrail::Add(const review::Scheduler &scheduler, std::int64_t ms,
                                   int offsetMinutes, int rating)
{
    // State and elapsed days are taken before the members move on to this review. A first review
    // has 0 elapsed days and gives the scheduler no memory. Ratings 1, 3, 1 end with 3 reps and 1
    // lapse.
    Step step;
    step.StateBefore = static_cast<int>(m_state);
    step.ElapsedDays =
        m_reps > 0 ? syncreplay::ElapsedDays(m_lastMs, m_lastOffset, ms, offsetMinutes) : 0;
    const auto given = static_cast<review::Rating>(rating);
    const review::Scheduler::Outcome outcome = scheduler.Review(
        m_reps > 0 ? std::optional(m_memory) : std::nullopt, step.ElapsedDays, given);
    step.Memory = outcome.Memory;
    // As the store counts them: a failed review of an item seen before.
    if (m_reps > 0 && given == review::Rating::Again)
        ++m_lapses;
    ++m_reps;
    m_memory = outcome.Memory;
    m_state = outcome.State;
    m_interval = outcome.IntervalDays;
    m_lastMs = ms;
    m_lastOffset = offsetMinutes;
    return step;
}

std::int64_t MemoryTrail::DueMs() const
{
    return syncreplay::DueMs(m_lastMs, m_lastOffset, m_interval);
}
