// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckReader.h"

#include <filesystem>
#include <string>
#include <vector>

// Every item of one pass from the first item, in order, as reader gives them.
inline std::vector<std::string> ItemsOfOnePass(deck::DeckReader &reader,
                                               const std::filesystem::path &deck)
{
    std::vector<std::string> items;
    deck::ReadResult read = reader.Open(deck, false, 0);
    while (read.HasItem() && !(read.Wrapped && !items.empty())) {
        items.push_back(read.Text);
        read = reader.Next();
    }
    return items;
}
