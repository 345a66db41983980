// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Steps with Next through a whole deck, from its first item until the read
// wraps, and tells how many items it saw and how much the peak memory of the
// process rose meanwhile.
//
//   deck_pass <deck>     prints: items=<n> peak_kib=<KiB above the baseline>

#include "BenchData.h"
#include "deck/DeckReader.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: deck_pass <deck>\n";
        return 2;
    }
    const long baseline = PeakKib();
    long items = 0;
    {
        deck::DeckReader reader;
        const deck::ReadResult *read = &reader.Open(argv[1], false, 0);
        if (!read->HasItem()) {
            std::cerr << "deck_pass: no item in " << argv[1] << "\n";
            return 1;
        }
        while (read->HasItem() && !read->Wrapped) {
            ++items;
            read = &reader.Next();
        }
    }
    PrintItemsAndPeak(static_cast<long>(items), baseline);
    return 0;
}
