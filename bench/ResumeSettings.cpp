// Prints the settings that make the program resume a deck at the item whose
// line holds the middle of the deck, as if a line of 37 bytes had been
// inserted above that item since the program ended: FilePos points 37 bytes
// before the item, so the item must be searched for.
//
//   resume_settings <deck>     prints the [Option] lines of the settings file

#include "deck/DeckReader.h"

#include <cstdio>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: resume_settings <deck>\n";
        return 2;
    }
    deck::DeckReader reader;
    if (!reader.Open(argv[1], false, 0).HasItem()) {
        std::cerr << "resume_settings: no item in " << argv[1] << "\n";
        return 1;
    }
    const deck::ReadResult &middle =
        reader.Open(argv[1], true, reader.Size() / 2, deck::FingerprintOf("no such item\n"));
    const deck::ItemFingerprint item = deck::FingerprintOf(middle.Text);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(item.Hash));
    std::cout << "[Option]\nStartUp=1\nFilePos=" << reader.CurrentItemOffset() - 37
              << "\nItemLength=" << item.Length << "\nItemHash=" << hash << "\n";
    return 0;
}
