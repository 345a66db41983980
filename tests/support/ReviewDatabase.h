// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewSchema.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A review store in a temporary folder of its own, made by the schema's
// migrations, with rows written directly as the store would write them.
// Each instance has a connection of its own, closed and removed with it.
class ReviewDatabase
{
public:
    ReviewDatabase()
        : m_connection(QStringLiteral("review-test-%1").arg(++Instances()))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        database.setDatabaseName(file());
        // A test's rows need not survive a power cut: no waiting on the disk.
        m_valid = m_dir.isValid() && database.open() &&
                  Run(QStringLiteral("PRAGMA synchronous = OFF")) &&
                  Run(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        for (const QStringList &step : reviewschema::Migrations()) {
            for (const QString &statement : step)
                m_valid = m_valid && Run(statement);
        }
        // Numbered as the program numbers its stores, so that the program
        // can open this one as its own.
        m_valid =
            m_valid &&
            Run(QStringLiteral("PRAGMA user_version = %1").arg(reviewschema::CurrentVersion()));
    }
    ~ReviewDatabase()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(m_connection, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    ReviewDatabase(const ReviewDatabase &) = delete;
    ReviewDatabase &operator=(const ReviewDatabase &) = delete;

    bool isValid() const { return m_valid; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_connection, false); }
    const QString &connectionName() const { return m_connection; }
    QString file() const { return m_dir.filePath(QStringLiteral("reviews.sqlite")); }
    QString folder() const { return m_dir.path(); }
    const QString &lastError() const { return m_error; }

    // An item of the given id, due at dueMs; the rest of its row is plain.
    bool addItem(qint64 id, qint64 dueMs, int state = 2)
    {
        return Run(QStringLiteral("INSERT INTO item (id, length, hash, stability, difficulty,"
                                  " state, due_ms, last_ms, reps, lapses, deck_path, deck_offset)"
                                  " VALUES (?, 10, ?, 3.0, 5.0, ?, ?, 0, 1, 0, 'deck.txt', 0)"),
                   {id, id * 7919, state, dueMs});
    }
    bool addReview(qint64 itemId, qint64 reviewedMs, int rating, int state)
    {
        return Run(QStringLiteral("INSERT INTO review (item_id, reviewed_ms, rating, state,"
                                  " elapsed_days, stability, difficulty)"
                                  " VALUES (?, ?, ?, ?, 0, 3.0, 5.0)"),
                   {itemId, reviewedMs, rating, state});
    }
    bool addReview(qint64 itemId, const QDateTime &reviewed, int rating, int state)
    {
        return addReview(itemId, reviewed.toMSecsSinceEpoch(), rating, state);
    }

    // count reviews in one statement, a long log in a moment: of items 1 to
    // 97 in turn, stepMs apart from firstMs on, all good reviews of items
    // seen before.
    bool addReviews(int count, qint64 firstMs, qint64 stepMs)
    {
        return Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
                                  " WHERE i < ? - 1) INSERT INTO review (item_id, reviewed_ms,"
                                  " rating, state, elapsed_days, stability, difficulty)"
                                  " SELECT 1 + i % 97, ? + i * ?, 3, 2, 0, 3.0, 5.0 FROM n"),
                   {count, firstMs, stepMs});
    }

    bool Run(const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery query(database());
        if (!query.prepare(statement)) {
            m_error = query.lastError().text();
            return false;
        }
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            m_error = query.lastError().text();
            return false;
        }
        return true;
    }

private:
    static int &Instances()
    {
        static int instances = 0;
        return instances;
    }

    QTemporaryDir m_dir;
    QString m_connection;
    QString m_error;
    bool m_valid = false;
};
