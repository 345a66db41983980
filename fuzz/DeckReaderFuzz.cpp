// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a deck, walked with any sequence of moves. The first two bytes
// of the input give the deck's length, the deck follows, and every byte after
// it is one move (some take the next bytes as their argument). An odd first
// byte makes the deck of pieces instead: each of its bytes picks one piece
// (Shift-JIS, UTF-8 or both, brackets, line ends, long runs, a byte-order
// mark, 0x1A), so that UTF-8 and mixed decks come up often. After each move
// the reader is checked against the deck's rules and, while the numbering
// runs from the first item, against the items of a plain model that reads the
// whole deck at once. Every item is read in the encoding the line rule gives.

#include "deck/DeckLines.h"
#include "deck/DeckReader.h"
#include "deck/TextEncoding.h"
#include "deck/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool IsSkipped(char first)
{
    return first == '\t' || first == '\n' || first == ' ' || first == ';';
}

// The deck's items, read byte by byte straight from the rules: a byte-order
// mark at the start is skipped, and a line of 999 bytes without its LF is cut
// there, in front of the character it would split when it reads as UTF-8.
std::vector<std::string> ModelItems(std::string_view deck)
{
    std::string_view text = deck.substr(0, deck.find('\x1A'));
    const deck::DeckEncoding lean = deck::DeckEncodingOf(text);
    std::vector<std::string> items;
    std::size_t i = text.starts_with(deck::Utf8ByteOrderMark) ? deck::Utf8ByteOrderMark.size() : 0;
    while (i < text.size()) {
        std::string line;
        while (i < text.size() && line.size() < deck::MaxLineLength) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
                continue;
            }
            line.push_back(text[i++]);
            if (line.back() == '\n') {
                break;
            }
        }
        if (line.back() != '\n' && i < text.size() &&
            deck::ReadsAsUtf8(deck::ClassifyLine(line, lean, true))) {
            while (!line.empty() && deck::IsUtf8Continuation(static_cast<unsigned char>(text[i]))) {
                line.pop_back();
                --i;
            }
        }
        if (!IsSkipped(line.front())) {
            items.push_back(line.substr(0, line.find('\0')));
        }
    }
    return items;
}

// A deck made of pieces, one for every byte of bytes.
std::string DeckOfPieces(std::string_view bytes)
{
    static const std::array<std::string, 24> Pieces{
        "\n",
        "\r\n",
        ";",
        " ",
        "A",
        "xyz",
        std::string(330, 'a'),
        "\x81\x75",
        "\x81\x76",
        "\x93\x8C\x8B\x9E",
        "\xB1\xB2", // Shift-JIS 「 」 東京 ｱｲ
        "\xE3\x80\x8C",
        "\xE3\x80\x8D",
        "\xE6\x9D\xB1\xE4\xBA\xAC", // UTF-8 「 」 東京
        "\xEF\xBD\xB1",
        "\xF0\x9F\x93\x9A",
        "\xC3\xA9", // UTF-8 ｱ, a book, é
        "\xC3\xBD", // ﾃｽ, or ý
        "\xEF\xBB\xBF",
        "\x1A",
        std::string(1, '\0'),
        "\x80\xFF", // neither
        "----- 1998\x94\x4E -----\r\r\n",
        "\xE6\x9D",
    };
    // Well within the reach of the resume search.
    constexpr std::size_t MaxLength = 64 * 1024;
    std::string deck;
    for (const char b : bytes) {
        deck += Pieces[static_cast<unsigned char>(b) % Pieces.size()];
        if (deck.size() > MaxLength) {
            break;
        }
    }
    return deck;
}

std::filesystem::path DeckPath()
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("deck-reader-fuzz-" + std::to_string(std::random_device{}()) + ".txt");
    return path;
}

class Moves
{
public:
    explicit Moves(std::string_view bytes)
        : bytes_(bytes)
    {}
    bool AtEnd() const { return at_ >= bytes_.size(); }
    std::uint8_t Byte() { return AtEnd() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
    std::int32_t Offset(std::int32_t size)
    {
        // Mostly inside the deck, sometimes past its end or negative.
        const int kind = Byte() % 8;
        const auto value = static_cast<std::int32_t>(Byte() | Byte() << 8);
        if (kind == 0) {
            return -value;
        }
        if (kind == 1) {
            return size + value;
        }
        return size > 0 ? value % (size + 1) : 0;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t deckLength = (data[0] | data[1] << 8) % (size - 1);
    const std::string pieces = DeckOfPieces(input.substr(2, deckLength));
    const std::string_view deckBytes = data[0] % 2 == 0 ? input.substr(2, deckLength) : pieces;
    Moves moves(input.substr(2 + deckLength));
    {
        std::ofstream out(DeckPath(), std::ios::binary | std::ios::trunc);
        out.write(deckBytes.data(), static_cast<std::streamsize>(deckBytes.size()));
    }
    const std::vector<std::string> items = ModelItems(deckBytes);
    const deck::DeckEncoding lean =
        deck::DeckEncodingOf(deckBytes.substr(0, deckBytes.find('\x1A')));
    const auto itemCount = static_cast<int>(items.size());
    const auto deckSize = static_cast<std::int32_t>(deckBytes.size());

    deck::DeckReader reader;
    bool fromFirstItem = false; // the current numbering began at offset 0
    for (int step = 0; step < 64; ++step) {
        const deck::ReadResult *read = nullptr;
        switch (moves.Byte() % 9) {
        case 0:
        case 1:
            read = &reader.Next();
            break;
        case 2:
            read = &reader.Previous();
            break;
        case 3:
            fromFirstItem = reader.IsOpen();
            read = &reader.First();
            break;
        case 4:
            read = &reader.JumpTo(moves.Byte() % (itemCount + 2));
            break;
        case 5:
            fromFirstItem = true;
            read = &reader.Open(DeckPath(), false, 0);
            break;
        case 6:
            fromFirstItem = false;
            read = &reader.Open(DeckPath(), true, moves.Offset(deckSize));
            break;
        case 7: {
            // Resuming with the fingerprint of one of the deck's items: the
            // deck is smaller than the search's reach, so that item is found.
            fromFirstItem = false;
            const std::size_t k = items.empty() ? 0 : moves.Byte() % items.size();
            const std::string wanted = items.empty() ? "none\n" : items[k];
            read =
                &reader.Open(DeckPath(), true, moves.Offset(deckSize), deck::FingerprintOf(wanted));
            Require(items.empty() || (read->HasItem() && read->Text == wanted));
            break;
        }
        default:
            reader.Close();
            fromFirstItem = false;
            break;
        }
        // Whether the numbering that this read continued began at offset 0.
        const bool numberedFromFirst = fromFirstItem;

        if (!reader.IsOpen()) {
            Require(reader.Tell() == 0);
            Require(!reader.AllItemsSeen());
            Require(read == nullptr || !read->HasItem());
        } else {
            Require(reader.Size() == deckSize);
            Require(reader.Tell() >= 0 && reader.Tell() <= reader.Size());
            Require(reader.Index() >= 0);
        }
        if (read == nullptr) {
            continue;
        }
        const bool moved = read->Outcome != deck::ReadOutcome::NotOpen &&
                           read->Outcome != deck::ReadOutcome::Refused;
        Require(read->Outcome != deck::ReadOutcome::EmptyDeck || items.empty());
        Require(!(moved && numberedFromFirst && items.empty()) ||
                read->Outcome == deck::ReadOutcome::EmptyDeck);
        if (read->Wrapped) {
            if (numberedFromFirst || read->Outcome == deck::ReadOutcome::EmptyDeck) {
                Require(reader.Count() == itemCount);
            }
            fromFirstItem = true;
        }
        if (!read->HasItem()) {
            Require(read->Text.empty());
            continue;
        }
        const std::string &text = read->Text;
        Require(text.size() <= deck::MaxLineLength);
        // Read in the encoding of its line, and never with a UTF-8 character
        // cut in two.
        Require(read->Encoding() == deck::ClassifyLine(text, lean));
        Require(reader.Lean() == lean);
        Require(text.find('\0') == std::string::npos);
        Require(text.empty() || !IsSkipped(text.front()));
        const std::size_t lf = text.find('\n');
        Require(lf == std::string::npos || lf + 1 == text.size());
        if (fromFirstItem) {
            Require(reader.Index() < itemCount);
            Require(text == items[static_cast<std::size_t>(reader.Index())]);
        }
        if (reader.StartedAtFirstItem() && reader.AllItemsSeen()) {
            Require(reader.Count() == itemCount);
            Require(reader.Index() < reader.Count());
        }
    }
    return 0;
}
