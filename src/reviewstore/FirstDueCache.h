// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewStore.h"

#include <cstdint>
#include <optional>
#include <vector>

// A small file beside the store (reviews.first-due beside reviews.sqlite)
// that keeps, for the deck last studied, its first item by due time however
// late it is due, with the store's version and a stamp of the store's files
// as they were when it was read. A start with due items first then answers
// its first due item without SQLite while nothing wrote the store since.

// Where the cache of the store at storeFile lies.
QString FirstDueCachePath(const QString &storeFile);

// Reads the deck's first item from the store at rest (no connection open,
// not even of this process) and keeps it beside the store. Nothing is kept
// (and what was is removed) when the store is not at rest, something wrote
// it meanwhile, or its files' times cannot tell a later write apart.
bool WriteFirstDueCache(const QString &storeFile, const QString &deckKey);

// What ReadFirstDueItem(storeFile, deckKey, dueBeforeMs) answers, when the
// cache holds it: it was kept for that deck and version, and the store's
// files are as they were then. Nothing otherwise.
std::optional<std::vector<DueItem>>
CachedFirstDueItem(const QString &storeFile, const QString &deckKey, std::int64_t dueBeforeMs);
