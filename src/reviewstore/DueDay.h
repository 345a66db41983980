// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <vector>

// When an item reviewed at `when` comes back `days` later: on the local
// calendar day of the review plus that many days, whatever the length of the
// days between (23 or 25 hours where the clock changes), at the time of day
// of the review, so that the items due on a day keep the order they were
// reviewed in. It is kept as ms since the epoch, as it always was: a time
// anywhere on its day means the day, so that a file written when due times
// were the review's time plus whole 24 hours still reads as it did (those of
// its items reviewed across a change of the clock come an hour off, and only
// near midnight a day off).
qint64 DueMsOf(const QDateTime &when, int days);

// The local calendar day of times in one span, from a table of the time
// zone's changes in it: as QDateTime's local time gives them, without asking
// the C library (which looks at the zone's file every time) for each.
class LocalDays
{
public:
    // For times from fromMs to toMs (ms since the epoch) and due dates up to
    // the longest interval after them; others are right too, only slower to
    // tell.
    LocalDays(qint64 fromMs, qint64 toMs);
    QDate DayOf(qint64 ms) const;
    // What DueMsOf gives, from the table: a time on the local day of `ms`
    // plus `days`, at the same time of day where the clock has one.
    qint64 DueMsOf(qint64 ms, int days) const;

private:
    struct Span
    {
        qint64 FromMs;
        qint64 OffsetMs; // local time minus UTC from FromMs on
    };
    qint64 OffsetAt(qint64 ms) const;

    std::vector<Span> m_spans;
    qint64 m_fromMs;
    qint64 m_toMs;
};
