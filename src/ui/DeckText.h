#pragma once

#include "deck/TextEncoding.h"

#include <QString>

#include <string_view>

// The text of a deck line (or of what masking made of it) for a control, read
// in the line's encoding. A line that is well formed in neither encoding is
// read as Shift-JIS, with U+FFFD for every byte that forms no character.
QString DeckText(std::string_view bytes, deck::LineEncoding encoding);
