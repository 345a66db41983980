// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "reviewstore/ReviewStore.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One review of the log, as an export hands it on.
struct LoggedReview
{
    std::int64_t Ms = 0;
    int Rating = 3;      // 1 again .. 4 easy
    int StateBefore = 0; // as the log's state
};

// What the store knows of an item: its reviews in time order, its memory
// and when it is due. Reviews empty for an item never reviewed.
struct ItemHistory
{
    std::vector<LoggedReview> Reviews;
    double Stability = 0;
    double Difficulty = 0;
    std::int64_t DueMs = 0;
    int Lapses = 0;
};

// The histories of the items of the given fingerprints, in their order,
// read from the store's file; a file that is not there holds none. Nothing
// when the file cannot be read (failure then says why).
std::optional<std::vector<ItemHistory>>
ReadHistories(const QString &storePath, const std::vector<deck::ItemFingerprint> &items,
              ReviewStoreFailure &failure);
