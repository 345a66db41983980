#include "deck/ItemFingerprint.h"

namespace deck {

ItemFingerprint FingerprintOf(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return {static_cast<std::uint32_t>(text.size()), hash};
}

} // namespace deck
