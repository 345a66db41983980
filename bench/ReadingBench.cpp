// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of one item, one item at a time: the analyser alone on the
// sample deck's lines (UTF-8), and the card's whole way to them on the
// Shift-JIS items of the small bench deck, masked as the card shows them
// (pieces, decoding, the analyser, the hidden answers left out).

#include "BenchData.h"

#include "deck/MaskItem.h"
#include "deck/MaskStyle.h"
#include "reading/MecabAnalyser.h"
#include "study/CardReadings.h"
#include "study/DeckText.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Loading the analyser and preparing the items stay outside the timed loop, so an iteration costs
// one ReadingsOf call and the step to the next item.
void AnalyserOnSampleDeck(benchmark::State &state)
{
    reading::LoadedAnalyser loaded = reading::MecabAnalyser::Load();
    if (!loaded.Analyser) {
        state.SkipWithError(
            "the analyser cannot be loaded: install libmecab2 and mecab-ipadic-utf8");
        return;
    }
    std::vector<std::string> items;
    // The analyser gets the Original member of the result; the card benchmark below uses Masked
    // instead.
    for (const std::string &item : DeckItems(ANKIFUDA_SAMPLE_DECK))
        items.push_back(deck::MaskItem(item, deck::LineEncoding::Utf8, deck::BracketPairs[0],
                                       deck::MaskSymbols[0])
                            .Original);
    // The loop below indexes items and takes a remainder by its size, so an empty list must end
    // here.
    if (items.empty()) {
        state.SkipWithError("the sample deck has no items");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(loaded.Analyser->ReadingsOf(items[next]));
        // Cycles through the deck: with three items, next runs 0, 1, 2, 0.
        next = (next + 1) % items.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void CardReadingsOfBenchItems(benchmark::State &state)
{
    // The analyser as the program loads it, but for the trial of its
    // dictionary in a copy of the program, which a first use pays once.
    CardReadings readings([] { return reading::MecabAnalyser::Load(); });
    const std::vector<std::string> items = DeckItems(BenchDataFile("deck-20KB.txt"));
    if (items.empty()) {
        state.SkipWithError("the deck has no items; scripts/bench generates it");
        return;
    }
    struct Shown
    {
        QString text;
        std::vector<deck::ShownPiece> pieces;
    };
    std::vector<Shown> shown;
    for (const std::string &item : items) {
        const deck::MaskedItem masked =
            deck::MaskItem(item, deck::BracketPairs[0], deck::MaskSymbols[0]);
        shown.push_back(
            {DeckText(masked.Masked, deck::LineEncoding::ShiftJis),
             deck::ShownPieces(item, deck::BracketPairs[0], deck::MaskSymbols[0],
                               deck::MaskWidth::PerTwoBytes, 0, deck::LineEncoding::ShiftJis)});
    }
    // The analyser reads each card whole, the lines that wait for their
    // hidden words too; the first card loads it.
    readings.ReadingsOver(shown[0].text, shown[0].pieces, deck::LineEncoding::ShiftJis,
                          ReadingsShown::WholeCard);
    if (!readings.Available()) {
        state.SkipWithError("no readings: install libmecab2 and mecab-ipadic-utf8");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readings.ReadingsOver(shown[next].text, shown[next].pieces,
                                                       deck::LineEncoding::ShiftJis,
                                                       ReadingsShown::WholeCard));
        next = (next + 1) % shown.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(AnalyserOnSampleDeck);
BENCHMARK(CardReadingsOfBenchItems);

} // namespace
