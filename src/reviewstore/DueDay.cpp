// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/DueDay.h"

#include <QTimeZone>

#include <algorithm>
#include <limits>

qint64 DueMsOf(const QDateTime &when, int days)
{
    const QDateTime local = when.toLocalTime();
    const QDate dueDay = local.date().addDays(days);
    const QDateTime due(dueDay, local.time());
    // A time the clock skips on that day is read past the gap, on the day;
    // should it not be, the day's start stands for it.
    return (due.isValid() && due.date() == dueDay ? due : dueDay.startOfDay()).toMSecsSinceEpoch();
}

namespace {

constexpr qint64 DayMs = 86'400'000;
// Longer than the longest interval, with a day to spare.
constexpr qint64 DueSpanMs = (36500 + 2) * DayMs;

} // namespace

LocalDays::LocalDays(qint64 fromMs, qint64 toMs)
    : m_fromMs(fromMs)
    , m_toMs(toMs + DueSpanMs)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(fromMs, Qt::UTC);
    m_spans.push_back({std::numeric_limits<qint64>::min(),
                       qint64{QDateTime::fromMSecsSinceEpoch(fromMs).offsetFromUtc()} * 1000});
    if (!zone.isValid())
        return;
    for (const QTimeZone::OffsetData &change :
         zone.transitions(from.addMSecs(1), QDateTime::fromMSecsSinceEpoch(m_toMs, Qt::UTC)))
        m_spans.push_back({change.atUtc.toMSecsSinceEpoch(), qint64{change.offsetFromUtc} * 1000});
}

qint64 LocalDays::OffsetAt(qint64 ms) const
{
    const auto after =
        std::upper_bound(m_spans.begin(), m_spans.end(), ms,
                         [](qint64 at, const Span &span) { return at < span.FromMs; });
    return std::prev(after)->OffsetMs;
}

QDate LocalDays::DayOf(qint64 ms) const
{
    if (ms < m_fromMs || ms > m_toMs)
        return QDateTime::fromMSecsSinceEpoch(ms).date();
    const qint64 local = ms + OffsetAt(ms);
    const qint64 days = local / DayMs - (local % DayMs < 0 ? 1 : 0);
    constexpr qint64 EpochJulianDay = 2'440'588; // 1970-01-01
    return QDate::fromJulianDay(EpochJulianDay + days);
}

qint64 LocalDays::DueMsOf(qint64 ms, int days) const
{
    const qint64 wall = ms + OffsetAt(ms) + days * DayMs; // the local clock's reading then
    // The offset of that time: of the guess made with the offset of now,
    // then of the time it gives.
    const qint64 guess = wall - OffsetAt(wall - OffsetAt(ms));
    const qint64 due = wall - OffsetAt(guess);
    const QDate dueDay = DayOf(ms).addDays(days);
    if (due < m_fromMs || due > m_toMs || DayOf(due) != dueDay)
        return ::DueMsOf(QDateTime::fromMSecsSinceEpoch(ms), days);
    return due;
}
