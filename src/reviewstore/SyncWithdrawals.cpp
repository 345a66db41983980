// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/SyncWithdrawals.h"

#include "reviewstore/SyncLogLine.h"

#include <QVariant>

using namespace Qt::StringLiterals;

// Keeps the record of reviews taken back and removes those reviews from the store. A withdrawal
// enters sync_withdrawn through Withdraw, with no log line yet, or through Note, with the line it
// was read from; both also add it to the set in memory that IsWithdrawn asks and LoadKeys fills
// from the table. Unlogged and Logged serve to bring the first sort into a log, and Apply deletes
// the reviews themselves. Prepare must succeed before the statements run, and a failed one leaves
// its error in m_error.
SyncWithdrawals::SyncWithdrawals(const QSqlDatabase &db)
    : m_db(db)
{}

bool SyncWithdrawals::Prepare(QSqlQuery &query, const QString &statement)
{
    query = QSqlQuery(m_db);
    if (query.prepare(statement))
        return true;
    m_error = query.lastError();
    return false;
}

// Values are bound by position, so their order must be that of the statement's placeholders.
// Callers that read rows finish the query themselves.
bool SyncWithdrawals::Run(QSqlQuery &query, const QVariantList &values)
{
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    m_error = query.lastError();
    return false;
}

// Stops at the first statement that fails, so m_error holds that one's error.
bool SyncWithdrawals::Prepare()
{
    return Prepare(m_unlogged, u"SELECT machine, seq FROM sync_withdrawn"
                               " WHERE logged_by IS NULL ORDER BY machine, seq"_s) &&
           Prepare(m_setLogged, u"UPDATE sync_withdrawn SET logged_by = ?, logged_seq = ?"
                                " WHERE machine = ? AND seq = ?"_s) &&
           Prepare(m_loggedBy, u"SELECT logged_seq, machine, seq FROM sync_withdrawn"
                               " WHERE logged_by = ? ORDER BY logged_seq"_s) &&
           // The lines of reviews withdrawn are never used again either.
           Prepare(m_lastSeq, u"SELECT ifnull(max(n), 0) FROM (SELECT seq AS n FROM sync_withdrawn"
                              " WHERE machine = ? UNION ALL SELECT logged_seq FROM sync_withdrawn"
                              " WHERE logged_by = ?)"_s) &&
           Prepare(m_insert, u"INSERT OR IGNORE INTO sync_withdrawn VALUES (?, ?, ?, ?)"_s) &&
           Prepare(m_keys, u"SELECT machine, seq FROM sync_withdrawn"_s) &&
           Prepare(m_present, u"SELECT o.review_id, r.item_id FROM sync_withdrawn w"
                              " JOIN review_origin o ON o.machine = w.machine AND o.seq = w.seq"
                              " JOIN review r ON r.id = o.review_id"_s) &&
           Prepare(m_deleteOrigin, u"DELETE FROM review_origin WHERE review_id = ?"_s) &&
           Prepare(m_deleteReview, u"DELETE FROM review WHERE id = ?"_s) &&
           Prepare(m_reviewsLeft, u"SELECT 1 FROM review WHERE item_id = ? LIMIT 1"_s) &&
           Prepare(m_deleteItem, u"DELETE FROM item WHERE id = ?"_s) &&
           Prepare(m_notToReplay, u"DELETE FROM sync_replay WHERE item_id = ?"_s);
}

// An empty list means nothing waits for a log line; nullopt means the query failed.
std::optional<std::vector<SyncWithdrawals::Key>> SyncWithdrawals::Unlogged()
{
    if (!Run(m_unlogged, {}))
        return std::nullopt;
    std::vector<Key> keys;
    while (m_unlogged.next())
        keys.emplace_back(m_unlogged.value(0).toString(), m_unlogged.value(1).toLongLong());
    m_unlogged.finish();
    return keys;
}

bool SyncWithdrawals::Logged(const Key &key, const QString &machine, std::int64_t seq)
{
    return Run(m_setLogged, {machine, QVariant(static_cast<qint64>(seq)), key.first,
                             QVariant(static_cast<qint64>(key.second))});
}

std::optional<std::vector<LoggedWithdrawal>> SyncWithdrawals::LoggedBy(const QString &machine)
{
    if (!Run(m_loggedBy, {machine}))
        return std::nullopt;
    std::vector<LoggedWithdrawal> lines;
    while (m_loggedBy.next())
        lines.push_back({m_loggedBy.value(0).toLongLong(), m_loggedBy.value(1).toString(),
                         m_loggedBy.value(2).toLongLong()});
    m_loggedBy.finish();
    return lines;
}

std::optional<std::int64_t> SyncWithdrawals::LastSeqOf(const QString &machine)
{
    if (!Run(m_lastSeq, {machine, machine}))
        return std::nullopt;
    const std::int64_t last = m_lastSeq.next() ? m_lastSeq.value(0).toLongLong() : 0;
    m_lastSeq.finish();
    return last;
}

bool SyncWithdrawals::Withdraw(const Key &key)
{
    m_withdrawn.insert(key);
    // The two typed null values leave logged_by and logged_seq empty, which is what makes Unlogged
    // find the row.
    return Run(m_insert,
               {key.first, QVariant(static_cast<qint64>(key.second)),
                QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<qint64>())});
}

bool SyncWithdrawals::LoadKeys()
{
    if (!Run(m_keys, {}))
        return false;
    // Cleared only once the query has run, so a failure keeps the set as it was.
    m_withdrawn.clear();
    while (m_keys.next())
        m_withdrawn.emplace(m_keys.value(0).toString(), m_keys.value(1).toLongLong());
    m_keys.finish();
    return true;
}

bool SyncWithdrawals::IsWithdrawn(const QString &machine, std::int64_t seq) const
{
    return !m_withdrawn.empty() && m_withdrawn.contains({machine, seq});
}

bool SyncWithdrawals::Note(const QString &machine, const LoggedWithdrawal &withdrawal)
{
    m_withdrawn.emplace(withdrawal.Machine, withdrawal.ReviewSeq);
    return Run(m_insert, {withdrawal.Machine, QVariant(static_cast<qint64>(withdrawal.ReviewSeq)),
                          machine, QVariant(static_cast<qint64>(withdrawal.Seq))});
}

// Appends to both lists without clearing them. If reviews 4 and 5 of item 2 and the sole review of
// item 3 are withdrawn, and item 2 has another, replay gets 2 once and gone gets 3. A failure
// midway leaves earlier deletions done, so undoing them takes a transaction around the call.
bool SyncWithdrawals::Apply(std::vector<std::int64_t> &replay, std::vector<std::int64_t> &gone)
{
    if (!Run(m_present, {}))
        return false;
    std::vector<std::pair<qint64, qint64>> present; // review, item
    while (m_present.next())
        present.emplace_back(m_present.value(0).toLongLong(), m_present.value(1).toLongLong());
    m_present.finish();
    std::set<qint64> items;
    for (const auto &[review, item] : present) {
        if (!Run(m_deleteOrigin, {QVariant(review)}) || !Run(m_deleteReview, {QVariant(review)}))
            return false;
        items.insert(item);
    }
    // Runs after all the deletions, so that the check for reviews left sees the final state of
    // each item.
    for (const qint64 item : items) {
        if (!Run(m_reviewsLeft, {QVariant(item)}))
            return false;
        const bool left = m_reviewsLeft.next();
        m_reviewsLeft.finish();
        if (left) {
            replay.push_back(item);
            continue;
        }
        // As the machine that took it back has it: an item no review is left
        // of is not known.
        if (!Run(m_notToReplay, {QVariant(item)}) || !Run(m_deleteItem, {QVariant(item)}))
            return false;
        gone.push_back(item);
    }
    return true;
}
