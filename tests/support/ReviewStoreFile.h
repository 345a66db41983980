// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The review store's file read as another program would: the first column
// of what statement selects, nothing when the file cannot be read.
inline QList<QVariant> ReviewStoreColumn(const QString &file, const QString &statement)
{
    QList<QVariant> values;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(statement);
            while (query.next())
                values.append(query.value(0));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return values;
}

// Runs statements on the review store's file as another program would, in
// the journal it has; false (the statement named) at the first that fails.
inline bool RunOnReviewStore(const QString &file, const QStringList &statements)
{
    bool ran = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(file);
        ran = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (ran && !query.exec(statement)) {
                qWarning("failed: %s", qPrintable(statement));
                ran = false;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return ran;
}

// The ratings of the reviews in the file, oldest first.
inline QList<int> ReviewStoreRatings(const QString &file)
{
    QList<int> ratings;
    if (QFile::exists(file))
        for (const QVariant &value :
             ReviewStoreColumn(file, QStringLiteral("SELECT rating FROM review ORDER BY id")))
            ratings.append(value.toInt());
    return ratings;
}
