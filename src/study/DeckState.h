// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the card shows of its deck file.
enum class DeckState
{
    Shown,         // a deck is open and shown (or says that it has no item)
    Missing,       // the deck file could not be opened
    OutForEditing, // the deck was handed to another program to be edited
};
