// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The folder of the generated benchmark data, named by ANKIFUDA_BENCH_DATA
// (scripts/bench sets it); the working directory when unset.
std::filesystem::path BenchDataFile(const char *name);

// The item lines of a deck as the reader gives them, each with its LF: CR LF
// read as LF, blank and comment lines left out.
std::vector<std::string> DeckItems(const std::filesystem::path &deck);

// The process's resident-memory high-water mark in KiB; -1 where the system
// does not tell it.
long PeakKib();

// The item whose line holds the middle of a deck, and the offset stored for
// it before a line of 37 bytes was inserted above it: a resume from there
// must search for the item. None when the deck has no item.
struct MovedItem
{
    std::string text;
    std::int32_t storedOffset = 0;
};
std::optional<MovedItem> MovedMiddleItem(const std::filesystem::path &deck);

// Prints "items=<n> peak_kib=<KiB above baseline>" (or "unknown") on one line.
void PrintItemsAndPeak(long items, long baselineKib);
