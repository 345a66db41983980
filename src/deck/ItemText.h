#pragma once

#include <string>

namespace deck {

// The three Shift-JIS byte strings of the item on show: the line as the deck
// gave it (with its LF), the line with the bracketed parts hidden, and the
// line with the bracket characters taken out.
struct ItemText
{
    std::string Raw;
    std::string Masked;
    std::string Original;
};

} // namespace deck
