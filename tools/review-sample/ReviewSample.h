// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A learner's study made up for pictures and benchmarks: items learned a
// few a day, reviewed when due with intervals that grow after each success
// and start again after a failure, on most days of a period that ends now.
struct SampleStudy
{
    int days = 120;              // the period, today included
    int reviewsPerDay = 60;      // on a day of study, on average
    int newItemsPerDay = 12;     // first reviews among them, at most
    double studyDayShare = 0.85; // the share of days studied; the last week always is
    quint32 seed = 2026;
};

// Writes the study into database, an open review store without reviews
// (the schema's migrations already run), in one transaction. Days are
// those of now's time zone. False, with the reason in error, on failure.
bool WriteSampleStudy(QSqlDatabase database, const SampleStudy &study, const QDateTime &now,
                      QString *error);

// Opens a new review store at path under connectionName and runs the
// schema's migrations on it.
bool CreateReviewStore(const QString &path, const QString &connectionName, QString *error);
