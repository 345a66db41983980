// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the offset index that random order needs, for a whole deck, in the
// slices the card window builds it in, and tells how many items it found and
// how much the peak memory of the process rose meanwhile.
//
//   deck_index_build <deck>     prints: items=<n> peak_kib=<KiB above the baseline>

#include "BenchData.h"
#include "deck/DeckIndex.h"
#include "study/RandomOrder.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: deck_index_build <deck>\n";
        return 2;
    }
    const long baseline = PeakKib();
    std::size_t items = 0;
    {
        deck::DeckIndex index;
        if (!index.Begin(argv[1])) {
            std::cerr << "deck_index_build: cannot open " << argv[1] << "\n";
            return 1;
        }
        while (!index.BuildSome(RandomOrder::SliceBytes)) {
        }
        items = index.Count();
    }
    PrintItemsAndPeak(static_cast<long>(items), baseline);
    return 0;
}
