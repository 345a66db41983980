// One step forward through a small and a large deck. The step should cost
// the same whatever the deck's size.

#include "BenchData.h"

#include "deck/DeckReader.h"

#include <benchmark/benchmark.h>

namespace {

void Next(benchmark::State &state, const char *deckName)
{
    deck::DeckReader reader;
    if (!reader.Open(BenchDataFile(deckName), false, 0).HasItem()) {
        state.SkipWithError("the deck does not open; scripts/bench generates it");
        return;
    }
    for (auto _ : state) {
        const deck::ReadResult &read = reader.Next();
        benchmark::DoNotOptimize(read.Text.data());
    }
}

BENCHMARK_CAPTURE(Next, deck_20KB, "deck-20KB.txt");
BENCHMARK_CAPTURE(Next, deck_200MB, "deck-200MB.txt");

} // namespace

BENCHMARK_MAIN();
