// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <functional>

// The review log as a CSV file that the FSRS optimizer reads, so that a
// learner can fit parameters of their own to it: a header line, then one
// line a review in the order of time (LF line ends, UTF-8, numbers only):
//
//     card_id,review_time,review_rating,review_state,review_duration
//     17,1767312000000,3,0,0
//
//   card_id          item.id of the item reviewed
//   review_time      when, ms since the epoch (UTC)
//   review_rating    1 again, 2 hard, 3 good, 4 easy
//   review_state     the item's state before the review: 0 new, 1
//                    learning, 2 review, 3 relearning
//   review_duration  0: the program does not time a review. The optimizer
//                    drops a row whose duration is empty, so it must be a
//                    number; it only weighs the cost of reviews with it.
//
// The optimizer also asks for the learner's time zone and the hour their
// day begins; the file cannot tell those.
struct ReviewLogExport
{
    qint64 reviews = 0;           // lines written below the header
    QString error;                // why the file was not written; empty when it was
    bool notARegularFile = false; // the path names a FIFO, a device or a socket
    bool cancelled = false;       // stopped by the caller; nothing was written

    bool Written() const { return error.isEmpty() && !notARegularFile && !cancelled; }
};

// What the caller of a long export sees of it and how it stops it.
struct ReviewLogExportControl
{
    // Called now and then with the reviews written so far and all of them.
    std::function<void(qint64 written, qint64 total)> progress;
    // Set by any thread: the export stops at its next line, leaving the
    // file at the path as it was.
    const std::atomic<bool> *cancel = nullptr;
};

// Writes the log of the store open on the Qt SQL connection of that name
// (an empty name, or one whose connection is gone or not open, is no store)
// to the file at path, replacing the file whole or leaving it as it was:
// every write is checked before the new file takes the old one's place, so a
// full disk leaves the earlier export as it was.
// Only a regular file (or a link to one) is replaced, or a new one made: a
// FIFO or a device there is refused, and nothing is written.
ReviewLogExport ExportReviewLog(const QString &connectionName, const QString &path,
                                const ReviewLogExportControl &control = {});
