// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "review/FsrsScheduler.h"
#include "reviewstore/ReviewStore.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One review brought in from another program's log.
struct ImportedReviewEntry
{
    std::int64_t Ms = 0; // when, ms since the epoch (UTC)
    review::Rating Rating = review::Rating::Good;
};

// An item of a deck written by an import, with the reviews it brings.
struct ImportedItem
{
    ReviewedItem Item;
    std::vector<ImportedReviewEntry> Reviews;
};

// Writes the reviews of imported items to the review store, all in one
// transaction: every review keeps its time and its grade (1 to 4), and each
// item's memory is replayed by the scheduler from all its reviews in time
// order, those it had in the store and those it brings, so that it is due
// when its history says. A review the store holds already (the same item at
// the same ms) is not written twice: an import done again adds nothing. The
// items are filed under the deck of the import, where they were written.
class ReviewImport
{
public:
    explicit ReviewImport(QString storePath);

    // How many reviews were written; nothing when the store could not be
    // written, and then none was.
    std::optional<int> Write(const std::vector<ImportedItem> &items,
                             const review::Scheduler &scheduler);
    const ReviewStoreFailure &Failure() const { return m_failure; }

private:
    QString m_storePath;
    ReviewStoreFailure m_failure;
};
