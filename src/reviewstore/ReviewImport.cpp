// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewImport.h"

#include "reviewstore/DueDay.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct LogEntry
{
    std::int64_t Ms = 0;
    review::Rating Rating = review::Rating::Good;
    bool Stored = false; // in the store already
};

class Writer
{
public:
    explicit Writer(QSqlDatabase db)
        : m_db(std::move(db))
    {}

    QSqlError Prepare()
    {
        const auto prepare = [this](QSqlQuery &query, const QString &statement) {
            query = QSqlQuery(m_db);
            return query.prepare(statement);
        };
        if (!prepare(m_findItem, u"SELECT id FROM item WHERE length = ? AND hash = ?"_s))
            return m_findItem.lastError();
        if (!prepare(
                m_storedReviews,
                u"SELECT reviewed_ms, rating FROM review WHERE item_id = ? ORDER BY reviewed_ms, id"_s))
            return m_storedReviews.lastError();
        if (!prepare(
                m_insertItem,
                u"INSERT INTO item (length, hash, stability, difficulty, state, due_ms, last_ms,"
                " reps, lapses, deck_path, deck_offset) VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, ?, ?)"_s))
            return m_insertItem.lastError();
        if (!prepare(
                m_updateItem,
                u"UPDATE item SET stability = ?, difficulty = ?, state = ?, due_ms = ?,"
                " last_ms = ?, reps = ?, lapses = ?, deck_path = ?, deck_offset = ? WHERE id = ?"_s))
            return m_updateItem.lastError();
        if (!prepare(m_insertReview,
                     u"INSERT INTO review (item_id, reviewed_ms, rating, state, elapsed_days,"
                     " stability, difficulty) VALUES (?, ?, ?, ?, ?, ?, ?)"_s))
            return m_insertReview.lastError();
        return {};
    }

    // Writes one item's reviews; the number written, or the error.
    std::optional<int> Write(const ImportedItem &imported, const review::Scheduler &scheduler,
                             QSqlError &error)
    {
        const ReviewedItem &item = imported.Item;
        const auto fail = [&error](const QSqlQuery &query) -> std::optional<int> {
            error = query.lastError();
            return std::nullopt;
        };
        m_findItem.addBindValue(static_cast<qint64>(item.Fingerprint.Length));
        m_findItem.addBindValue(static_cast<qint64>(item.Fingerprint.Hash));
        if (!m_findItem.exec())
            return fail(m_findItem);
        std::optional<qint64> id;
        if (m_findItem.next())
            id = m_findItem.value(0).toLongLong();
        m_findItem.finish();

        std::vector<LogEntry> log;
        if (id) {
            m_storedReviews.addBindValue(*id);
            if (!m_storedReviews.exec())
                return fail(m_storedReviews);
            while (m_storedReviews.next())
                log.push_back({m_storedReviews.value(0).toLongLong(),
                               static_cast<review::Rating>(m_storedReviews.value(1).toInt()),
                               true});
            m_storedReviews.finish();
        }
        const std::size_t stored = log.size();
        for (const ImportedReviewEntry &review : imported.Reviews) {
            const bool known =
                std::any_of(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(stored),
                            [&review](const LogEntry &entry) { return entry.Ms == review.Ms; });
            if (!known)
                log.push_back({review.Ms, review.Rating, false});
        }
        if (log.size() == stored)
            return 0;
        std::stable_sort(log.begin(), log.end(),
                         [](const LogEntry &a, const LogEntry &b) { return a.Ms < b.Ms; });

        if (!id) {
            m_insertItem.addBindValue(static_cast<qint64>(item.Fingerprint.Length));
            m_insertItem.addBindValue(static_cast<qint64>(item.Fingerprint.Hash));
            m_insertItem.addBindValue(item.DeckPath);
            m_insertItem.addBindValue(static_cast<qint64>(item.Offset));
            if (!m_insertItem.exec())
                return fail(m_insertItem);
            id = m_insertItem.lastInsertId().toLongLong();
        }

        // The memory the whole history gives, as the store's own reviews
        // would have made it: whole days by the local calendar.
        std::optional<review::MemoryState> memory;
        review::ItemState state = review::ItemState::New;
        review::Scheduler::Outcome outcome;
        QDate lastDay;
        int lapses = 0;
        int written = 0;
        for (const LogEntry &entry : log) {
            const QDate day = QDateTime::fromMSecsSinceEpoch(entry.Ms).date();
            const int elapsedDays =
                memory ? static_cast<int>(std::max<qint64>(lastDay.daysTo(day), 0)) : 0;
            const review::ItemState before = state;
            outcome = scheduler.Review(memory, elapsedDays, entry.Rating);
            if (memory && entry.Rating == review::Rating::Again)
                ++lapses;
            if (!entry.Stored) {
                for (const QVariant &value :
                     {QVariant(*id), QVariant(static_cast<qint64>(entry.Ms)),
                      QVariant(static_cast<int>(entry.Rating)), QVariant(static_cast<int>(before)),
                      QVariant(elapsedDays), QVariant(outcome.Memory.Stability),
                      QVariant(outcome.Memory.Difficulty)})
                    m_insertReview.addBindValue(value);
                if (!m_insertReview.exec())
                    return fail(m_insertReview);
                ++written;
            }
            memory = outcome.Memory;
            state = outcome.State;
            lastDay = day;
        }
        const std::int64_t lastMs = log.back().Ms;
        for (const QVariant &value :
             {QVariant(outcome.Memory.Stability), QVariant(outcome.Memory.Difficulty),
              QVariant(static_cast<int>(state)),
              QVariant(DueMsOf(QDateTime::fromMSecsSinceEpoch(lastMs), outcome.IntervalDays)),
              QVariant(static_cast<qint64>(lastMs)), QVariant(static_cast<int>(log.size())),
              QVariant(lapses), QVariant(item.DeckPath), QVariant(static_cast<qint64>(item.Offset)),
              QVariant(*id)})
            m_updateItem.addBindValue(value);
        if (!m_updateItem.exec())
            return fail(m_updateItem);
        return written;
    }

private:
    QSqlDatabase m_db;
    QSqlQuery m_findItem;
    QSqlQuery m_storedReviews;
    QSqlQuery m_insertItem;
    QSqlQuery m_updateItem;
    QSqlQuery m_insertReview;
};

} // namespace

ReviewImport::ReviewImport(QString storePath)
    : m_storePath(std::move(storePath))
{}

std::optional<int> ReviewImport::Write(const std::vector<ImportedItem> &items,
                                       const review::Scheduler &scheduler)
{
    // The store opens (and brings up to date) its file; the import writes
    // on its connection.
    ReviewStore store(m_storePath);
    if (!store.Open()) {
        m_failure = store.Failure();
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(store.ConnectionName());
    const auto failed = [this, &db](const QSqlError &error) -> std::optional<int> {
        QSqlQuery(u"ROLLBACK"_s, db);
        m_failure = {ReviewStoreProblem::Other,
                     error.databaseText().isEmpty() ? error.text() : error.databaseText()};
        return std::nullopt;
    };
    int written = 0;
    {
        Writer writer(db);
        if (QSqlQuery begin(db); !begin.exec(u"BEGIN IMMEDIATE"_s))
            return failed(begin.lastError());
        if (const QSqlError error = writer.Prepare(); error.isValid())
            return failed(error);
        for (const ImportedItem &item : items) {
            if (item.Reviews.empty())
                continue;
            QSqlError error;
            const std::optional<int> count = writer.Write(item, scheduler, error);
            if (!count)
                return failed(error);
            written += *count;
        }
    }
    if (QSqlQuery commit(db); !commit.exec(u"COMMIT"_s))
        return failed(commit.lastError());
    m_failure = {};
    return written;
}
