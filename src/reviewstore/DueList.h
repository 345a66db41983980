// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

// An item of a deck that is due.
struct DueItem
{
    std::int64_t Id = 0;
    deck::ItemFingerprint Fingerprint;
    std::int64_t Offset = 0; // where it was seen last
    std::int64_t DueMs = 0;  // when it became due, ms since the epoch

    bool operator==(const DueItem &) const = default;
};

// The items last seen in one deck that are due before a bound, most overdue
// first (by when they became due, then by id), as the review store keeps
// them in memory, with the version of the file they were read at.
class DueList
{
public:
    DueList(QString deckPath, std::int64_t dueBeforeMs, std::int64_t dataVersion);

    bool IsFor(const QString &deckPath, std::int64_t dueBeforeMs) const
    {
        return m_dueBeforeMs == dueBeforeMs && m_deckPath == deckPath;
    }
    std::int64_t DataVersion() const { return m_dataVersion; }

    // The item as it is now, last seen in deckPath: in the list when that is
    // this deck and it is due before the bound, out of it otherwise.
    void Put(const DueItem &item, const QString &deckPath);
    void Remove(std::int64_t id);

    // At most limit items, from the first or from the one after `after`.
    std::vector<DueItem> Page(std::size_t limit, const std::optional<DueItem> &after) const;
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    struct MostOverdueFirst
    {
        bool operator()(const DueItem &a, const DueItem &b) const
        {
            return a.DueMs != b.DueMs ? a.DueMs < b.DueMs : a.Id < b.Id;
        }
    };

    QString m_deckPath;
    std::int64_t m_dueBeforeMs;
    std::int64_t m_dataVersion;
    std::set<DueItem, MostOverdueFirst> m_items;
    std::unordered_map<std::int64_t, std::int64_t> m_dueMsOf; // by id: where it sorts
};
