// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckIndex.h"
#include "deck/DeckReader.h"

#include "ItemsOfOnePass.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using deck::DeckIndex;
using deck::DeckReader;

// What the reader reads from every offset of the index.
std::vector<std::string> ItemsAtTheOffsets(const std::filesystem::path &deck,
                                           const DeckIndex &index)
{
    DeckReader reader;
    reader.Open(deck, false, 0);
    std::vector<std::string> items;
    for (std::size_t i = 0; i < index.Count(); ++i) {
        const deck::ReadResult &read = reader.ReadFrom(index.OffsetOf(i));
        EXPECT_FALSE(read.Wrapped) << "item " << i;
        items.push_back(read.Text);
    }
    return items;
}

struct IndexCase
{
    const char *name;
    std::string bytes;
};

void PrintTo(const IndexCase &c, std::ostream *out)
{
    *out << c.name;
}

class DeckIndexOf : public ::testing::TestWithParam<IndexCase>
{
protected:
    TempDirectory dir_;
};

// Each offset of the index leads the reader to the item of that number, in
// one read that does not pass the end of the deck.
TEST_P(DeckIndexOf, LeadsToEveryItemInFileOrder)
{
    const auto deck = dir_ / "deck.txt";
    TempDirectory::Write(deck, GetParam().bytes);
    DeckIndex index;
    ASSERT_TRUE(index.BuildAll(deck));
    EXPECT_TRUE(index.Complete());
    DeckReader reader;
    EXPECT_EQ(ItemsAtTheOffsets(deck, index), ItemsOfOnePass(reader, deck));
}

// Built a few bytes at a time, the index is the same.
TEST_P(DeckIndexOf, IsTheSameBuiltInSmallSlices)
{
    const auto deck = dir_ / "deck.txt";
    TempDirectory::Write(deck, GetParam().bytes);
    DeckIndex whole;
    ASSERT_TRUE(whole.BuildAll(deck));
    DeckIndex sliced;
    ASSERT_TRUE(sliced.Begin(deck));
    int slices = 0;
    while (!sliced.BuildSome(7))
        ++slices;
    // A slice ends with the line that crosses its 7 bytes, 999 bytes at most.
    EXPECT_GE(slices, static_cast<int>(GetParam().bytes.size() / (7 + 999)));
    ASSERT_EQ(sliced.Count(), whole.Count());
    for (std::size_t i = 0; i < whole.Count(); ++i)
        EXPECT_EQ(sliced.OffsetOf(i), whole.OffsetOf(i)) << "item " << i;
}

std::string Repeat(const std::string &text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

std::string LongDeck()
{
    // Crosses the index's read buffer many times, with lines of every kind.
    std::string bytes;
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i) {
        bytes += "item " + std::to_string(i) + "\r\n";
        if (i % 7 == 0)
            bytes += ";comment\n\n \tindented\n";
        if (i % 101 == 0)
            bytes += std::string(1200 + static_cast<std::size_t>(i % 5), 'L') + "\n";
        if (i % 997 == 0)
            bytes += std::string(998, 'E') + "\r\n"; // exactly at the limit with its CR LF
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Decks, DeckIndexOf,
    ::testing::Values(IndexCase{"LfLineEnds", "ab\ncd\nef\n"},
                      IndexCase{"CrLfLineEnds", "ab\r\ncd\r\nef\r\n"},
                      IndexCase{"SkippedLines", ";c\r\n\r\n\n\tt\n sp\nitem\n;x\nlast"},
                      IndexCase{"LineBeginningWithCr", "\rab\n\r\ncd\n"},
                      // 999 bytes, then the rest of the line is an item of its own.
                      IndexCase{"LineOf1200Bytes", std::string(1200, 'A') + "\nB\n"},
                      IndexCase{"CutBeforeASkippedRest", std::string(999, 'A') + " rest\nB\n"},
                      IndexCase{"LfRightAfter999Bytes", std::string(999, 'A') + "\nB\n"},
                      IndexCase{"CrLfRightAfter998Bytes", std::string(998, 'A') + "\r\nB\n"},
                      IndexCase{"EndMarkEndsTheDeck", "a\nb\n\x1A"
                                                      "c\nd\n"s},
                      IndexCase{"ZeroBytes", "a\0b\n\0\nc\n"s}, IndexCase{"OneItem", "only\n"},
                      IndexCase{"LastLineWithoutLf", "a\nb"},
                      IndexCase{"ShiftJisItems", "\x93\x8C\x8B\x9E\r\n\x81\x40\x91\xE5\r\n"},
                      // Cut between characters, as the reader cuts UTF-8. (Appended
                      // rather than put in front of the repeated text, which GCC 12
                      // takes for an overlapping copy: -Wrestrict.)
                      IndexCase{"LongUtf8Line",
                                "a"s.append(Repeat("\xE3\x81\x82", 400)).append("\nB\n")},
                      IndexCase{"ByteOrderMarkBeforeAComment", "\xEF\xBB\xBF;c\nitem\n"},
                      IndexCase{"ByteOrderMarkBeforeAnItem", "\xEF\xBB\xBFitem\nnext\n"},
                      IndexCase{"LongDeck", LongDeck()}),
    [](const ::testing::TestParamInfo<IndexCase> &info) { return std::string(info.param.name); });

// Lines of every length around the reader's 999-byte window, in ASCII and in
// UTF-8, with every kind of line end and first byte, land anywhere in the
// 64-byte chunks the index looks at: the index agrees with the reader on
// each of them.
TEST(DeckIndex, AgreesWithTheReaderOnRandomLines)
{
    TempDirectory dir;
    const auto deck = dir / "deck.txt";
    const std::string firsts = "a;\t \r\n\x81";
    const std::vector<std::string> ends = {"\n", "\r\n", "\r", ""};
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        std::string bytes;
        while (bytes.size() < 300 * 1024) {
            // Mostly short lines, some right at the window's edge, a few over it.
            const std::size_t length = random() % 4 == 0
                                           ? 990 + random() % 16
                                           : random() % (random() % 8 == 0 ? 1500 : 80);
            std::string line(length, 'x');
            if (!line.empty())
                line[0] = firsts[random() % firsts.size()];
            // Some lines of three-byte UTF-8 characters behind their first
            // byte, so that a cut after 999 bytes would split one.
            if (length > 0 && random() % 5 == 0)
                line = line.front() + Repeat("\xE3\x81\x82", static_cast<int>(length / 3));
            bytes += line + ends[random() % ends.size()];
        }
        TempDirectory::Write(deck, bytes);
        DeckIndex index;
        ASSERT_TRUE(index.BuildAll(deck));
        DeckReader reader;
        ASSERT_EQ(ItemsAtTheOffsets(deck, index), ItemsOfOnePass(reader, deck)) << "seed " << seed;
    }
}

TEST(DeckIndex, DeckWithoutItemsHasAnEmptyIndex)
{
    TempDirectory dir;
    const auto deck = dir / "deck.txt";
    TempDirectory::Write(deck, ";only\n\n  \n");
    DeckIndex index;
    ASSERT_TRUE(index.BuildAll(deck));
    EXPECT_TRUE(index.Complete());
    EXPECT_EQ(index.Count(), 0U);
}

TEST(DeckIndex, MissingDeckIsNotIndexed)
{
    TempDirectory dir;
    DeckIndex index;
    EXPECT_FALSE(index.Begin(dir / "missing.txt"));
    EXPECT_FALSE(index.Building());
    EXPECT_FALSE(index.BuildSome(100));
    EXPECT_FALSE(index.Complete());
}

TEST(DeckIndex, FindsTheItemOfAnOffset)
{
    TempDirectory dir;
    const auto deck = dir / "deck.txt";
    TempDirectory::Write(deck, ";c\nab\ncd\n\nef\n");
    DeckIndex index;
    ASSERT_TRUE(index.BuildAll(deck));
    ASSERT_EQ(index.Count(), 3U);
    EXPECT_EQ(index.ItemAt(3), std::optional<std::size_t>(0));
    EXPECT_EQ(index.ItemAt(6), std::optional<std::size_t>(1));
    EXPECT_EQ(index.ItemAt(10), std::optional<std::size_t>(2));
    EXPECT_EQ(index.ItemAt(0), std::nullopt);                         // the comment
    EXPECT_EQ(index.ItemAt(4), std::nullopt);                         // inside an item
    EXPECT_EQ(index.FirstItemFrom(0), std::optional<std::size_t>(0)); // behind the comment
    EXPECT_EQ(index.FirstItemFrom(4), std::optional<std::size_t>(1));
    EXPECT_EQ(index.FirstItemFrom(10), std::optional<std::size_t>(2));
    EXPECT_EQ(index.FirstItemFrom(11), std::nullopt); // behind the last
}

TEST(DeckIndex, BeginForgetsTheIndexBefore)
{
    TempDirectory dir;
    const auto first = dir / "first.txt";
    const auto second = dir / "second.txt";
    TempDirectory::Write(first, "a\nb\nc\n");
    TempDirectory::Write(second, "x\n");
    DeckIndex index;
    ASSERT_TRUE(index.BuildAll(first));
    ASSERT_TRUE(index.Begin(second));
    EXPECT_FALSE(index.Complete());
    EXPECT_EQ(index.Count(), 0U);
    while (!index.BuildSome(1)) {
    }
    EXPECT_EQ(index.Count(), 1U);
}

} // namespace
