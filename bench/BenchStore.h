// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// Data of the benches that study with a review store, made once in the
// bench's data folder (ANKIFUDA_BENCH_DATA) and kept there.
namespace benchstore {

// A UTF-8 deck of lines, each a question of its own with its answer between
// 「」 (so that no two items share a memory); made when missing. Its path.
QString DistinctDeck(int lines);

// What a study store holds: items of a deck (its first lines, each filed
// where it stands, then items of texts the deck does not hold), the most
// overdue `due` of them due now, the rest in a month; and `reviews` reviews
// spread evenly over the year up to now.
struct Study
{
    QString deckPath;
    int items = 0;
    int due = 0;
    std::int64_t reviews = 0;
};

// The store of that study, made when missing (ten million reviews take a
// minute or so), its file name telling its contents. Its path, or an empty
// string with the reason on stderr.
QString StudyStore(const Study &study);

} // namespace benchstore
