// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TenMillionReviews.h"

#include "ReviewSample.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTimeZone>

QDateTime TenMillionReviewsNow()
{
    return QDateTime(QDate(2026, 6, 10), QTime(20, 0), QTimeZone("Asia/Tokyo"));
}

bool MakeTenMillionReviews(const QString &path, QString *error)
{
    // Some 27,500 reviews on each of 365 days (the sample reviews only items
    // due, some nine in ten of those asked for): ten million in the year.
    SampleStudy study;
    study.days = 365;
    study.reviewsPerDay = 30'400;
    study.newItemsPerDay = 400;
    study.studyDayShare = 1;
    const QString connection = QStringLiteral("making");
    const QString making = path + QStringLiteral(".making");
    QFile::remove(making);
    const bool made =
        CreateReviewStore(making, connection, error) &&
        WriteSampleStudy(QSqlDatabase::database(connection), study, TenMillionReviewsNow(), error);
    QSqlDatabase::database(connection).close();
    QSqlDatabase::removeDatabase(connection);
    if (made && !QFile::rename(making, path))
        *error = QStringLiteral("cannot name the store ") + path;
    return made && QFileInfo::exists(path);
}
