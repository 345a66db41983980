#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace deck {

enum class ScrambleResult
{
    Done,
    NotOpened, // a file could not be opened, or the request was refused
    IoFailed,  // a read or write failed; the output keeps what was written
};

// Seed of every conversion in both directions. Changing it makes every
// scrambled file written before unreadable.
inline constexpr std::uint32_t ScrambleSeed = 0x19980512;

// Combines every byte of input with key[r mod key.size()], r drawn from a
// ScrambleGenerator seeded with ScrambleSeed, and writes the result to output
// (created, or cut to length 0). Scrambling the output again with the same key
// gives the input back. Refused with NotOpened, touching no file, when key is
// empty or output names the input file itself.
ScrambleResult ScrambleFile(const std::filesystem::path &input, const std::filesystem::path &output,
                            std::string_view key);

} // namespace deck
