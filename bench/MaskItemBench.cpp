// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MaskItem on the items of a typical deck: Shift-JIS lines with their
// answers between 「」, as the window masks them one by one.

#include "BenchData.h"

#include "deck/MaskItem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void MaskItems(benchmark::State &state, const char *deckName)
{
    const std::vector<std::string> items = DeckItems(BenchDataFile(deckName));
    if (items.empty()) {
        state.SkipWithError("the deck has no items; scripts/bench generates it");
        return;
    }
    std::size_t bytes = 0;
    for (const std::string &item : items) {
        bytes += item.size();
    }
    for (auto _ : state) {
        for (const std::string &item : items) {
            deck::MaskedItem masked =
                deck::MaskItem(item, deck::BracketPairs[0], deck::MaskSymbols[0]);
            benchmark::DoNotOptimize(masked);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * items.size()));
}

BENCHMARK_CAPTURE(MaskItems, deck_20KB, "deck-20KB.txt");

} // namespace

BENCHMARK_MAIN();
