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
    deck::DeckReader reader;
    if (!reader.Open(path, false, 0).HasItem()) {
        state.SkipWithError("the deck does not open; scripts/bench generates it");
        return;
    }
    // The item whose line holds the middle of the deck, and its offset.
    const deck::ReadResult &middle =
        reader.Open(path, true, reader.Size() / 2, deck::FingerprintOf("no such item\n"));
    const std::string item = middle.Text;
    const deck::DeckReader::Offset stored = reader.CurrentItemOffset() - 37;
    for (auto _ : state) {
        const deck::ReadResult &read = reader.Open(path, true, stored, deck::FingerprintOf(item));
        if (read.Text != item) {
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
