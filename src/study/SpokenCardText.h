// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/MaskStyle.h"

#include <QString>

#include <vector>

// What a screen reader reads of the card: the item as it is shown, each
// covered piece as one and the same word for a hidden word, whatever it
// hides and however long its mask is.
QString SpokenCardText(const std::vector<deck::ShownPiece> &pieces, deck::LineEncoding encoding);
