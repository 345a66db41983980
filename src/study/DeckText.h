// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/TextEncoding.h"

#include <QString>

#include <string_view>

// The text of a deck line (or of what masking made of it) for a control, read
// in the line's encoding. A line that is well formed in neither encoding is
// read in the encoding its deck leans to, with U+FFFD for every byte that
// forms no character there.
QString DeckText(std::string_view bytes, deck::LineEncoding encoding);
