// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a deck to resume at an item that moved since its offset was
// stored (a line inserted above it), so that the item must be searched for.
// The search should cost the same whatever the deck's size.

#include "BenchData.h"

#include "deck/DeckReader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ResumeSearched(benchmark::State &state, const char *deckName)
{
    const auto path = BenchDataFile(deckName);
    const std::optional<MovedItem> moved = MovedMiddleItem(path);
    if (!moved) {
        state.SkipWithError("the deck does not open; scripts/bench generates it");
        return;
    }
    const deck::ItemFingerprint fingerprint = deck::FingerprintOf(moved->text);
    deck::DeckReader reader;
    for (auto _ : state) {
        const deck::ReadResult &read = reader.Open(path, true, moved->storedOffset, fingerprint);
        if (read.Text != moved->text) {
            state.SkipWithError("the item was not found");
            return;
        }
        benchmark::DoNotOptimize(read.Text.data());
    }
}

BENCHMARK_CAPTURE(ResumeSearched, deck_20KB, "deck-20KB.txt");
BENCHMARK_CAPTURE(ResumeSearched, deck_200MB, "deck-200MB.txt");

} // namespace

BENCHMARK_MAIN();
