// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <span>

// The tables of the review store, one SQLite file in the user's data folder.
//
// item: one row an item text the learner has reviewed, named by its
//   fingerprint (length in bytes and the 64-bit hash, stored as the signed
//   integer of the same bits). It holds the item's current memory state and
//   where it was seen last, so that a deck can show its due items first.
//     id             the card id of the optimizer's export
//     length, hash   the fingerprint; unique together
//     stability      days until recall falls to 90 %; difficulty 1..10
//     state          0 new, 1 learning, 2 review, 3 relearning
//     due_ms         when the item is due, ms since the epoch (UTC)
//     last_ms        when it was reviewed last, ms since the epoch (UTC)
//     reps, lapses   reviews, and failed reviews of an item seen before
//     deck_path      the deck it was seen in last (native path, UTF-8, or
//                    the path's own bytes where they are not UTF-8)
//     deck_offset    the byte offset of its line in that deck
//
// review: the log, one row a review, never changed once written.
//     item_id        item.id
//     reviewed_ms    when, ms since the epoch (UTC)
//     rating         1 again, 2 hard, 3 good, 4 easy (the program gives 1 and 3)
//     state          the item's state before the review (as item.state)
//     elapsed_days   whole days since the item's previous review, 0 at the first
//     stability, difficulty   the memory state after the review
//
// review_quarter: the log counted per quarter hour of UTC, kept by triggers
//   on review as rows are written; a local day of any time zone of today
//   begins and ends on a quarter hour, so the statistics sum its days here.
//     start_ms       the quarter's first ms since the epoch (UTC)
//     reviews        reviews in it; again: of those, rated 1
//     seen           reviews of items seen before (state not 0)
//     seen_again     of those, rated 1
//
// The schema's version is SQLite's user_version. Migration n (counted from 1)
// takes a store of version n - 1 to version n; a new release adds a step at
// the end and never changes one that has shipped.
namespace reviewschema {

// The statements of each migration step, in order.
std::span<const QStringList> Migrations();

// The version a store has after every migration: Migrations().size().
int CurrentVersion();

} // namespace reviewschema
