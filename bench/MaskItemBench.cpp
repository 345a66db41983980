// MaskItem on the items of a typical deck: Shift-JIS lines with their
// answers between 「」, as the window masks them one by one.

#include "BenchData.h"

#include "deck/MaskItem.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The deck's lines as the reader gives them: CR LF read as LF, blank and
// comment lines left out.
std::vector<std::string> Items(const char *deckName)
{
    std::vector<std::string> items;
    std::ifstream deck(BenchDataFile(deckName), std::ios::binary);
    std::string line;
    while (std::getline(deck, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '\t' || line[0] == ' ' || line[0] == ';') {
            continue;
        }
        items.push_back(line + '\n');
    }
    return items;
}

void MaskItems(benchmark::State &state, const char *deckName)
{
    const std::vector<std::string> items = Items(deckName);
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
