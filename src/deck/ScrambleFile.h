// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ScrambleGenerator.h"
#include "deck/ShortKeyCombine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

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

// The scrambling of one conversion, piece by piece, for callers that read and
// write the files themselves: Apply() the bytes of the file in order, in
// pieces of any size, and they come out as ScrambleFile writes them.
class Scrambler
{
public:
    // An empty key scrambles nothing: every byte stays as it is.
    explicit Scrambler(std::string_view key);

    // Combines each byte with key[r mod key.size()], r the generator's next draw.
    void Apply(char *bytes, std::size_t count);

private:
    static constexpr std::size_t DrawsAtOnce = 2048;

    std::vector<char> m_keyByDraw; // entry r is key[r mod L]
    std::optional<ShortKey> m_shortKey;
    ScrambleGenerator m_generator{ScrambleSeed};
    std::array<std::uint16_t, DrawsAtOnce> m_draws{};
};

// Combines every byte of input with key[r mod key.size()], r drawn from a
// ScrambleGenerator seeded with ScrambleSeed, and writes the result to output
// (created, or cut to length 0). Scrambling the output again with the same key
// gives the input back. Refused with NotOpened, touching no file, when key is
// empty or output names the input file itself.
ScrambleResult ScrambleFile(const std::filesystem::path &input, const std::filesystem::path &output,
                            std::string_view key);

// True when both paths name one existing file (also through a link).
bool SameFile(const std::filesystem::path &first, const std::filesystem::path &second);

} // namespace deck
