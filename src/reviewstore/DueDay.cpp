// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/DueDay.h"

qint64 DueMsOf(const QDateTime &when, int days)
{
    const QDateTime local = when.toLocalTime();
    const QDate dueDay = local.date().addDays(days);
    const QDateTime due(dueDay, local.time());
    // A time the clock skips on that day is read past the gap, on the day;
    // should it not be, the day's start stands for it.
    return (due.isValid() && due.date() == dueDay ? due : dueDay.startOfDay()).toMSecsSinceEpoch();
}
