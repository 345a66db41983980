// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes and any key: scrambling twice with the same key gives the input
// back, and the scrambled file is as long as the input.

#include "deck/ScrambleFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::string Read(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path &WorkDirectory()
{
    static const std::filesystem::path directory = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("ankifuda-scramble-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return directory;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte gives the key's length (1 to 64), then the key, then the file.
    if (size == 0) {
        return 0;
    }
    const std::size_t keyLength = 1 + data[0] % 64;
    if (size < 1 + keyLength) {
        return 0;
    }
    const std::string key(reinterpret_cast<const char *>(data + 1), keyLength);
    const std::string content(reinterpret_cast<const char *>(data + 1 + keyLength),
                              size - 1 - keyLength);

    const std::filesystem::path plain = WorkDirectory() / "plain.lzh";
    const std::filesystem::path scrambled = WorkDirectory() / "scrambled.akf";
    const std::filesystem::path back = WorkDirectory() / "back.lzh";
    {
        std::ofstream out(plain, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    Require(deck::ScrambleFile(plain, scrambled, key) == deck::ScrambleResult::Done);
    const std::string once = Read(scrambled);
    Require(once.size() == content.size());
    if (keyLength == 1) {
        for (std::size_t i = 0; i < content.size(); ++i) {
            Require(static_cast<char>(content[i] ^ key[0]) == once[i]);
        }
    }
    Require(deck::ScrambleFile(scrambled, back, key) == deck::ScrambleResult::Done);
    Require(Read(back) == content);
    return 0;
}
