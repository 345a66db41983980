// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// One line of a machine's review log in the sync folder: plain UTF-8 text,
// one review a line, fields apart by tabs:
//
//   <seq> <utc ms> <utc offset in minutes> <rating> <length>:<hash> <deck> <check>
//
// The item is its fingerprint as the store keys it (length in bytes, hash in
// 16 hex digits); the deck is its file name, percent-escaped UTF-8; the check
// is the first 8 hex digits of the SHA-256 of the machine id, a tab and the
// rest of the line, so that a torn or altered line, or one copied into
// another machine's log, is known. The first line of a log names the format,
// its version, the machine that writes it and that machine's name:
//
//   # ankifuda review log 1<tab>machine=<id><tab>name=<host name>
//
// A line of another kind has a word in the place of the time. The one kind
// so far takes back (withdraws) a review the machine wrote before, named by
// the machine it was written as and its number:
//
//   <seq> withdraw <machine id> <seq of the review> <check>
//
// A reader skips a line of a kind it does not know (one a later version
// writes) rather than taking it for damaged; a reader that came before the
// kinds finds its fields wrong and skips it as damaged, so neither ever
// misreads one as a review, and the format's version stays.
struct LoggedReview
{
    std::int64_t Seq = 0;   // 1, 2, ... in the order the machine wrote them
    std::int64_t UtcMs = 0; // when, ms since the epoch
    int OffsetMinutes = 0;  // the reviewer's UTC offset then: their calendar day
    int Rating = 0;         // 1 again .. 4 easy
    deck::ItemFingerprint Item;
    QString DeckName; // the deck's file name, without its folder

    bool operator==(const LoggedReview &) const = default;
};

struct LoggedWithdrawal
{
    std::int64_t Seq = 0;       // this line's number in its log
    QString Machine;            // the machine the review was written as
    std::int64_t ReviewSeq = 0; // the review's number in that machine's log

    bool operator==(const LoggedWithdrawal &) const = default;
};

// What a line of a log holds.
struct LoggedLine
{
    enum class Kind
    {
        Damaged, // malformed, or its check fails
        Review,
        Withdrawal,
        Unknown, // sound, of a kind this program does not know
    };
    Kind What = Kind::Damaged;
    LoggedReview Review;
    LoggedWithdrawal Withdrawal;
};

struct LogHeader
{
    QString Machine;
    QString Name;
};

namespace synclog {

// The header line, with its line end.
QByteArray HeaderLine(const QString &machine, const QString &name);
// The header of a log's first line (without its line end); nothing when the
// line is not one.
std::optional<LogHeader> ParseHeader(QByteArrayView line);

// The line of a review, with its line end.
QByteArray ReviewLine(const QString &machine, const LoggedReview &review);
// The review of a line (without its line end) of machine's log; nothing
// when the line is malformed or its check fails.
std::optional<LoggedReview> ParseReview(const QString &machine, QByteArrayView line);

// The line of a withdrawal in machine's log, with its line end.
QByteArray WithdrawalLine(const QString &machine, const LoggedWithdrawal &withdrawal);
// What a line (without its line end) of machine's log holds.
LoggedLine ParseLine(const QString &machine, QByteArrayView line);

} // namespace synclog
