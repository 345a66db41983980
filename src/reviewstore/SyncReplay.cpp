// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncReplay.h"

#include <QDateTime>
#include <QTimeZone>
#include <QVariant>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t MsPerMinute = 60'000;
constexpr std::int64_t MsPerDay = 86'400'000;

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
    return static_cast<int>(std::max<std::int64_t>(days, 0));
}

std::int64_t DueMs(std::int64_t ms, int offsetMinutes, int days)
{
    const QDateTime there =
        QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offsetMinutes * 60);
    const QDate dueDay = there.date().addDays(days);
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
    if (!m_updateItem.prepare(u"UPDATE item SET stability = ?, difficulty = ?, state = ?,"
                              " due_ms = ?, last_ms = ?, reps = ?, lapses = ? WHERE id = ?"_s))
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

    std::optional<review::MemoryState> memory;
    review::ItemState state = review::ItemState::New;
    const Row *previous = nullptr;
    int interval = 0;
    qint64 reps = 0;
    qint64 lapses = 0;
    for (const Row &row : rows) {
        const int elapsed =
            previous ? syncreplay::ElapsedDays(previous->ms, previous->offset, row.ms, row.offset)
                     : 0;
        const auto rating = static_cast<review::Rating>(row.rating);
        const review::Scheduler::Outcome outcome = m_scheduler.Review(memory, elapsed, rating);
        for (const QVariant &value : {QVariant(static_cast<int>(state)), QVariant(elapsed),
                                      QVariant(outcome.Memory.Stability),
                                      QVariant(outcome.Memory.Difficulty), QVariant(row.id)})
            m_updateReview.addBindValue(value);
        if (!m_updateReview.exec())
            return Failed(m_updateReview);
        // As the store counts them: a failed review of an item seen before.
        if (previous && rating == review::Rating::Again)
            ++lapses;
        ++reps;
        memory = outcome.Memory;
        state = outcome.State;
        interval = outcome.IntervalDays;
        previous = &row;
    }
    for (const QVariant &value : {QVariant(memory->Stability), QVariant(memory->Difficulty),
                                  QVariant(static_cast<int>(state)),
                                  QVariant(static_cast<qint64>(
                                      syncreplay::DueMs(previous->ms, previous->offset, interval))),
                                  QVariant(previous->ms), QVariant(reps), QVariant(lapses),
                                  QVariant(static_cast<qint64>(itemId))})
        m_updateItem.addBindValue(value);
    if (!m_updateItem.exec())
        return Failed(m_updateItem);
    return true;
}
