// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemText.h"
#include "deck/MaskStyle.h"
#include "study/CardReadings.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// What the card shows now, as the study session worked it out; the window
// draws it and reads nothing back. A message of the program (a deck not
// found, out for editing, without items) has an empty Item.
struct ShownCard
{
    deck::ItemText Item;
    // The card's text: the item masked, uncovered up to a blank, as it is or
    // its original; or the message.
    QString Text;
    QString NumberText; // " No.  3 ", the due item's mark, or empty
    QString DeckPath;   // the deck's path, native separators
    // The deck path's tooltip and the progress bar's range and place, once
    // a deck has given them.
    std::optional<QString> DeckPathToolTip;
    std::optional<int> ProgressMaximum;
    std::optional<int> Progress;
    // Hidden pieces uncovered so far; the item is shown as it is, brackets
    // and all (display mode 1).
    std::size_t Uncovered = 0;
    bool AsItIs = false;
    // The item's pieces as shown, each hidden one covered; none for a
    // message.
    std::vector<deck::ShownPiece> Pieces;
    // The learner marked the item on show for the check file: not known.
    bool Marked = false;
    // The readings over Text, and whether every line keeps room for them.
    QList<Ruby> Readings;
    bool ReadingsRoom = false;
    // The pitch accent over the words in view, with the readings, when the
    // Accent setting asks for it.
    QList<Accent> Accents;
};
