// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

struct LoggedWithdrawal;

// The reviews of the sync folder taken back, as the store keeps them
// (sync_withdrawn): each by the machine and line it was written as. One
// taken back here (ReviewStore::TakeBack) waits for its withdrawal to be
// written to this machine's log; one read from a log takes the review out of
// the store, now or whenever its line comes, and keeps it out. Every call
// but Prepare and IsWithdrawn runs in the caller's transaction where it
// writes.
class SyncWithdrawals
{
public:
    // A review by machine and line.
    using Key = std::pair<QString, std::int64_t>;

    explicit SyncWithdrawals(const QSqlDatabase &db);

    bool Prepare();
    const QSqlError &Error() const { return m_error; }

    // The reviews taken back here whose withdrawal is in no log yet.
    std::optional<std::vector<Key>> Unlogged();
    // The withdrawal of key is line seq of machine's log.
    bool Logged(const Key &key, const QString &machine, std::int64_t seq);
    // The withdrawals machine's log holds, in their order.
    std::optional<std::vector<LoggedWithdrawal>> LoggedBy(const QString &machine);
    // The last line number machine used for a withdrawal or for a review
    // withdrawn since; 0 for none.
    std::optional<std::int64_t> LastSeqOf(const QString &machine);
    // A review of this machine's whose line went to its log while it was
    // taken back: its withdrawal is to be written.
    bool Withdraw(const Key &key);

    // Reads which reviews are withdrawn, for IsWithdrawn.
    bool LoadKeys();
    bool IsWithdrawn(const QString &machine, std::int64_t seq) const;
    bool None() const { return m_withdrawn.empty(); }
    // A withdrawal read from machine's log.
    bool Note(const QString &machine, const LoggedWithdrawal &withdrawal);

    // Takes every review withdrawn that is in the store out of it. The items
    // they were of: those with reviews left, whose memory is to be worked
    // out again (replay), and those with none, which are gone with them.
    bool Apply(std::vector<std::int64_t> &replay, std::vector<std::int64_t> &gone);

private:
    bool Prepare(QSqlQuery &query, const QString &statement);
    bool Run(QSqlQuery &query, const QVariantList &values);

    QSqlDatabase m_db;
    QSqlError m_error;
    QSqlQuery m_unlogged;
    QSqlQuery m_setLogged;
    QSqlQuery m_loggedBy;
    QSqlQuery m_lastSeq;
    QSqlQuery m_insert;
    QSqlQuery m_keys;
    QSqlQuery m_present;
    QSqlQuery m_deleteOrigin;
    QSqlQuery m_deleteReview;
    QSqlQuery m_reviewsLeft;
    QSqlQuery m_deleteItem;
    QSqlQuery m_notToReplay;
    std::set<Key> m_withdrawn;
};
