// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes with any bracket pair and mask symbol, read as Shift-JIS or (with
// the top bit of the first byte) as UTF-8: checks what every masked item must
// satisfy, whatever the deck holds.

#include "deck/MaskItem.h"
#include "deck/ShiftJis.h"
#include "deck/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool IsSeparator(std::string_view text, std::size_t i, deck::BracketPair pair)
{
    const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(text[i]) << 8 |
                                                 static_cast<unsigned char>(text[i + 1]));
    return code == pair.Opening || code == pair.Closing;
}

// Separators found on character boundaries, counted from the start.
std::size_t CountSeparators(std::string_view text, deck::BracketPair pair)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!deck::IsLeadByte(static_cast<unsigned char>(text[i])) || i + 1 == text.size()) {
            ++i;
            continue;
        }
        count += IsSeparator(text, i, pair) ? 1 : 0;
        i += 2;
    }
    return count;
}

// The UTF-8 text without the characters of the pair, and how many there were.
std::pair<std::string, std::size_t> WithoutUtf8Separators(std::string_view text,
                                                          deck::BracketPair pair)
{
    const char32_t opening = deck::BracketOrMaskCodePoint(pair.Opening);
    const char32_t closing = deck::BracketOrMaskCodePoint(pair.Closing);
    std::string kept;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = deck::Utf8SequenceLength(text, i);
        const char32_t c = length == 0 ? 0x110000 : deck::DecodeUtf8(text, i, length);
        const std::size_t step = length == 0 ? 1 : length;
        if (c == opening || c == closing) {
            ++separators;
        } else {
            kept.append(text.substr(i, step));
        }
        i += step;
    }
    return {kept, separators};
}

bool IsWellFormedUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = deck::Utf8SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

void CheckUtf8(std::string_view raw, deck::BracketPair pair, std::uint16_t symbol)
{
    const deck::MaskedItem item = deck::MaskItem(raw, deck::LineEncoding::Utf8, pair, symbol);
    // Original is the item without its separators; nothing is dropped.
    const auto [kept, separators] = WithoutUtf8Separators(raw, pair);
    Require(item.Original == kept);
    if (separators == 0) {
        Require(item.Masked == item.Original);
    }
    if (!IsWellFormedUtf8(raw)) {
        return; // joining the pieces may make new characters of stray bytes
    }
    // Mask symbols are UTF-8 too: a well-formed item stays well formed.
    Require(IsWellFormedUtf8(item.Masked));
    const deck::MaskedItem again =
        deck::MaskItem(item.Original, deck::LineEncoding::Utf8, pair, symbol);
    Require(again.Original == item.Original);
    Require(again.Masked == item.Original);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    if ((data[0] & 0x80) != 0) {
        CheckUtf8(std::string_view(reinterpret_cast<const char *>(data + 1), size - 1),
                  deck::BracketPairs[data[0] % deck::BracketPairs.size()],
                  deck::MaskSymbols[(data[0] >> 3) % deck::MaskSymbols.size()]);
        return 0;
    }
    const deck::BracketPair pair = deck::BracketPairs[data[0] % deck::BracketPairs.size()];
    const std::uint16_t symbol = deck::MaskSymbols[(data[0] >> 3) % deck::MaskSymbols.size()];
    const std::string_view raw(reinterpret_cast<const char *>(data + 1), size - 1);

    const deck::MaskedItem item = deck::MaskItem(raw, pair, symbol);

    // Original is the item without its separators, less at most a lone lead
    // byte at the very end, and holds no separator of its own.
    const std::size_t separators = CountSeparators(raw, pair);
    const std::size_t kept = raw.size() - 2 * separators;
    Require(item.Original.size() == kept || item.Original.size() + 1 == kept);
    if (item.Original.size() + 1 == kept) {
        Require(deck::IsLeadByte(static_cast<unsigned char>(raw.back())));
    }
    Require(CountSeparators(item.Original, pair) == 0);

    // Every hidden piece is filled byte for byte, so both results have one
    // length; without separators nothing is hidden at all.
    Require(item.Masked.size() == item.Original.size());
    if (separators == 0) {
        Require(item.Masked == item.Original);
    }

    // Masking the original again changes nothing.
    const deck::MaskedItem again = deck::MaskItem(item.Original, pair, symbol);
    Require(again.Original == item.Original);
    Require(again.Masked == item.Original);
    return 0;
}
