// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/DueList.h"

#include <utility>

// Two containers change together: a set ordered by due time, then id, from which pages are cut,
// and a map giving the due time each id is filed under. Put removes the old entry before filing
// the new one, so an id is in the set at most once.
DueList::DueList(QString deckPath, std::int64_t dueBeforeMs, std::int64_t dataVersion)
    : m_deckPath(std::move(deckPath))
    , m_dueBeforeMs(dueBeforeMs)
    , m_dataVersion(dataVersion)
{}

void DueList::Put(const DueItem &item, const QString &deckPath)
{
    Remove(item.Id);
    if (item.DueMs < m_dueBeforeMs && deckPath == m_deckPath) {
        m_items.insert(item);
        m_dueMsOf.emplace(item.Id, item.DueMs);
    }
}

void DueList::Remove(std::int64_t id)
{
    const auto known = m_dueMsOf.find(id);
    if (known == m_dueMsOf.end())
        return;
    // The set compares only due time and id, so these two fields are enough to find the entry.
    DueItem key;
    key.Id = id;
    key.DueMs = known->second;
    m_items.erase(key);
    m_dueMsOf.erase(known);
}

std::vector<DueItem> DueList::Page(std::size_t limit, const std::optional<DueItem> &after) const
{
    std::vector<DueItem> page;
    auto item = after ? m_items.upper_bound(*after) : m_items.begin();
    for (; item != m_items.end() && page.size() < limit; ++item)
        page.push_back(*item);
    return page;
}
