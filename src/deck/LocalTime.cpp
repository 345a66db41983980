/*
 * Breaks the clock's time into local calendar fields without std::localtime's shared static
 * buffer.
 */
#include "deck/LocalTime.h"

namespace deck {

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

} // namespace deck
