// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchData.h"

#include "deck/DeckReader.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

std::filesystem::path BenchDataFile(const char *name)
{
    const char *folder = std::getenv("ANKIFUDA_BENCH_DATA");
    // A variable set to an empty string also leads to the working directory, since joining to an
    // empty path gives the bare name.
    return std::filesystem::path(folder != nullptr ? folder : ".") / name;
}

std::vector<std::string> DeckItems(const std::filesystem::path &deck)
{
    std::vector<std::string> items;
    std::ifstream file(deck, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        // getline drops the LF but leaves the CR, so a blank CR LF line becomes empty only here,
        // in time for the test below.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '\t' || line[0] == ' ' || line[0] == ';') {
            continue;
        }
        // The last line gets an LF even where the file ends without one.
        items.push_back(line + '\n');
    }
    return items;
}

std::optional<MovedItem> MovedMiddleItem(const std::filesystem::path &deck)
{
    deck::DeckReader reader;
    if (!reader.Open(deck, false, 0).HasItem()) {
        return std::nullopt;
    }
    // A fingerprint of no item in the deck: the resume takes the item of the
    // line that holds the offset.
    const deck::ReadResult &middle =
        reader.Open(deck, true, reader.Size() / 2, deck::FingerprintOf("no such item\n"));
    // An item now at offset 1000 is stored as 963.
    return MovedItem{middle.Text, reader.CurrentItemOffset() - 37};
}

long PeakKib()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        // Skips the rest of the line, so that the next word read is again a key.
        status.ignore(4096, '\n');
    }
    return -1;
}

void PrintItemsAndPeak(long items, long baselineKib)
{
    // The high-water mark never falls, so work that stays under an earlier peak prints 0.
    const long peak = PeakKib();
    std::cout << "items=" << items << " peak_kib=";
    if (baselineKib < 0 || peak < 0) {
        std::cout << "unknown\n";
    } else {
        std::cout << peak - baselineKib << "\n";
    }
}
