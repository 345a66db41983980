// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewHistory.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

// Looks up each fingerprint in item, then reads that item's rows of review by its id, with two
// statements prepared once and bound anew each time.
std::optional<std::vector<ItemHistory>>
ReadHistories(const QString &storePath, const std::vector<deck::ItemFingerprint> &items,
              ReviewStoreFailure &failure)
{
    // One entry for each fingerprint from the start, so histories[i] answers items[i] even when
    // the store does not hold that item.
    std::vector<ItemHistory> histories(items.size());
    if (!QFileInfo::exists(storePath))
        return histories;
    ReviewStore store(storePath);
    if (!store.Open()) {
        failure = store.Failure();
        return std::nullopt;
    }
    // The connection is the store's, and store is declared before the queries so that it outlives
    // them.
    const QSqlDatabase db = QSqlDatabase::database(store.ConnectionName());
    QSqlQuery item(db);
    QSqlQuery reviews(db);
    const bool prepared =
        item.prepare(u"SELECT id, stability, difficulty, due_ms, lapses FROM item"
                     " WHERE length = ? AND hash = ?"_s) &&
        reviews.prepare(u"SELECT reviewed_ms, rating, state FROM review WHERE item_id = ?"
                        " ORDER BY reviewed_ms, id"_s);
    const auto failed = [&failure](const QSqlQuery &query) {
        failure = {ReviewStoreProblem::Other, query.lastError().text()};
        return std::nullopt;
    };
    // When the first prepare fails the second is not tried, so the error is taken from the query
    // that has one.
    if (!prepared)
        return failed(item.lastError().isValid() ? item : reviews);
    for (std::size_t i = 0; i < items.size(); ++i) {
        item.addBindValue(static_cast<qint64>(items[i].Length));
        // A hash of 2^63 or more is bound as the negative number with the same bits, since SQLite
        // integers are signed.
        item.addBindValue(static_cast<qint64>(items[i].Hash));
        if (!item.exec())
            return failed(item);
        if (!item.next())
            continue;
        ItemHistory &history = histories[i];
        const qint64 id = item.value(0).toLongLong();
        history.Stability = item.value(1).toDouble();
        history.Difficulty = item.value(2).toDouble();
        history.DueMs = item.value(3).toLongLong();
        history.Lapses = item.value(4).toInt();
        // The values, id among them, are copied out before this ends the result and readies the
        // query for the next fingerprint.
        item.finish();
        reviews.addBindValue(id);
        if (!reviews.exec())
            return failed(reviews);
        while (reviews.next())
            history.Reviews.push_back({reviews.value(0).toLongLong(), reviews.value(1).toInt(),
                                       reviews.value(2).toInt()});
        reviews.finish();
    }
    return histories;
}
