// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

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
