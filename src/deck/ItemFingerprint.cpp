// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ItemFingerprint.h"

namespace deck {

namespace {

// Hashes bytes onto a running value, which lets WithLineEnd extend a line's fingerprint without
// having its text.
constexpr std::uint64_t Basis = 0xCBF29CE484222325u;
constexpr std::uint64_t Prime = 0x100000001B3u;

std::uint64_t HashOn(std::uint64_t hash, std::string_view text)
{
    for (const char c : text) {
        // Without the cast, a negative char would be sign-extended and change the upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= Prime;
    }
    return hash;
}

} // namespace

ItemFingerprint FingerprintOf(std::string_view text)
{
    return {static_cast<std::uint32_t>(text.size()), HashOn(Basis, text)};
}

ItemFingerprint LineFingerprintOf(std::string_view itemText)
{
    // Drops one LF at most: "ab\n" and "ab" both give length 2.
    if (!itemText.empty() && itemText.back() == '\n')
        itemText.remove_suffix(1);
    return FingerprintOf(itemText);
}

ItemFingerprint WithLineEnd(const ItemFingerprint &line)
{
    return {line.Length + 1, HashOn(line.Hash, "\n")};
}

} // namespace deck
