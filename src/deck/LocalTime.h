#pragma once

#include <ctime>

namespace deck {

// The system clock now, in local time.
std::tm LocalTimeNow();

} // namespace deck
