// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ScrambleFile.h"

#include "deck/Vectorised.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace deck {

namespace {

// Bytes read, scrambled and written at once: few enough system calls that
// the file is copied at the speed of memory, and small enough to stay in the
// processor's cache between the read and the write. Memory does not grow with
// the file.
constexpr std::size_t BlockSize = 256 * 1024;
constexpr std::size_t DrawCount = 32768; // the generator yields 0 to 32767
constexpr std::size_t WordSize = sizeof(std::uint64_t);

} // namespace

bool SameFile(const std::filesystem::path &first, const std::filesystem::path &second)
{
    std::error_code error;
    return std::filesystem::exists(second, error) &&
           std::filesystem::equivalent(first, second, error);
}

Scrambler::Scrambler(std::string_view key)
    : m_keyByDraw(DrawCount)
    , m_shortKey(ShortKey::For(key))
{
    // key[r mod L] for every value r the generator can yield, worked out once:
    // the key repeated. (An empty key leaves every byte as it is.)
    for (std::size_t r = 0; !key.empty() && r < DrawCount; r += key.size()) {
        const std::size_t count = std::min(key.size(), DrawCount - r);
        std::copy_n(key.begin(), count, m_keyByDraw.begin() + static_cast<std::ptrdiff_t>(r));
    }
}

DECK_VECTORISED void Scrambler::Apply(char *bytes, std::size_t count)
{
    // Local pointers: a store through bytes could otherwise change the
    // members, as far as the compiler knows, and make it load them again.
    const char *keyByDraw = m_keyByDraw.data();
    std::uint16_t *draws = m_draws.data();
    while (count > 0) {
        const std::size_t now = std::min(count, DrawsAtOnce);
        m_generator.Fill(draws, now);
        std::size_t i = m_shortKey ? CombineWithShortKey(bytes, draws, now, *m_shortKey) : 0;
        // Eight bytes at a time: eight table look-ups, then one load, one
        // combination and one store for all of them.
        for (; i + WordSize <= now; i += WordSize) {
            std::array<char, WordSize> keys{};
            for (std::size_t j = 0; j < WordSize; ++j) {
                keys[j] = keyByDraw[draws[i + j]];
            }
            std::uint64_t word = 0;
            std::uint64_t keyWord = 0;
            std::memcpy(&word, bytes + i, WordSize);
            std::memcpy(&keyWord, keys.data(), WordSize);
            word ^= keyWord;
            std::memcpy(bytes + i, &word, WordSize);
        }
        for (; i < now; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ keyByDraw[draws[i]]);
        }
        bytes += now;
        count -= now;
    }
}

ScrambleResult ScrambleFile(const std::filesystem::path &input, const std::filesystem::path &output,
                            std::string_view key)
{
    // key[r mod 0] has no meaning, and opening the output would cut the
    // input to nothing when both name the same file.
    if (key.empty() || SameFile(input, output)) {
        return ScrambleResult::NotOpened;
    }
    std::error_code error;
    if (std::filesystem::is_directory(input, error)) {
        return ScrambleResult::NotOpened;
    }

    // Reads and writes of a whole block pass the streams' own buffers by.
    std::ifstream in(input, std::ios::binary);
    if (!in.is_open()) {
        return ScrambleResult::NotOpened;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        return ScrambleResult::NotOpened;
    }

    Scrambler scrambler(key);
    std::vector<char> block(BlockSize);
    for (;;) {
        in.read(block.data(), block.size());
        const auto count = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            // Also when nothing was read: a failed read is no end of file.
            return ScrambleResult::IoFailed;
        }
        if (count == 0) {
            break;
        }
        scrambler.Apply(block.data(), count);
        if (!out.write(block.data(), static_cast<std::streamsize>(count))) {
            return ScrambleResult::IoFailed;
        }
    }
    in.close();
    // What is still buffered reaches the file only now; a failure here is a
    // failed write like any other.
    out.close();
    return out.fail() ? ScrambleResult::IoFailed : ScrambleResult::Done;
}

} // namespace deck
