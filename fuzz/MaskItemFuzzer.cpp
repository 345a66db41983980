// Any bytes with any bracket pair and mask symbol: checks what every masked
// item must satisfy, whatever the deck holds.

#include "deck/MaskItem.h"
#include "deck/ShiftJis.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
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
