// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the settings that make the program resume a deck at the item whose
// line holds the middle of the deck, as if a line of 37 bytes had been
// inserted above that item since the program ended: FilePos points 37 bytes
// before the item, so the item must be searched for. They go where the
// program reads them, in the configuration folder ($XDG_CONFIG_HOME).
//
//   resume_settings <deck>

#include "BenchData.h"
#include "settings/SettingsStore.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: resume_settings <deck>\n";
        return 2;
    }
    const std::optional<MovedItem> moved = MovedMiddleItem(argv[1]);
    if (!moved) {
        std::cerr << "resume_settings: no item in " << argv[1] << "\n";
        return 1;
    }
    SettingsStore store;
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("StartUp"), 1);
    StoreDeckPosition(store, moved->storedOffset);
    StoreShownItem(store, deck::FingerprintOf(moved->text));
    return 0;
}
