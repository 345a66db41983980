// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// The clock of the study record's benches: their year of study ends today.
QDateTime TenMillionReviewsNow();

// Makes a review store at path of ten million reviews over the year up to
// TenMillionReviewsNow(), written by ReviewSample (some minutes). False,
// with the reason in error, on failure.
bool MakeTenMillionReviews(const QString &path, QString *error);
