// Steps with Next through a whole deck, from its first item until the read
// wraps, and tells how many items it saw and how much the peak memory of the
// process rose meanwhile.
//
//   deck_pass <deck>     prints: items=<n> peak_kib=<KiB above the baseline>

#include "deck/DeckReader.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// The process's resident-memory high-water mark in KiB; -1 where the system
// does not tell it.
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
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace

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
    const long peak = PeakKib();
    std::cout << "items=" << items << " peak_kib=";
    if (baseline < 0 || peak < 0) {
        std::cout << "unknown\n";
    } else {
        std::cout << peak - baseline << "\n";
    }
    return 0;
}
