// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewStore.h"

#include <cstdint>
#include <optional>
#include <vector>

// The most overdue item of the deck filed under deckKey that is due before
// dueBeforeMs, read from the store's file with SQLite alone, read only: no
// Qt SQL, nothing made or written. Items only other machines reviewed (filed
// under the deck's bare name until the store adopts them) are among them.
// None (an empty page) when none is due; nothing when the file cannot be
// read so, or is of another version than this one writes.
std::optional<std::vector<DueItem>> ReadFirstDueItem(const QString &file, const QString &deckKey,
                                                     std::int64_t dueBeforeMs);
// The same, and with no dueBeforeMs the deck's first item by due time however
// late it is due. asItLies: a file with no log beside it, read as it lies on
// the disk (no lock taken, nothing made beside it); the caller sees to it
// that nothing wrote meanwhile.
std::optional<std::vector<DueItem>> ReadFirstItem(const QString &file, const QString &deckKey,
                                                  std::optional<std::int64_t> dueBeforeMs,
                                                  bool asItLies);
