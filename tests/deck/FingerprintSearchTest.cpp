// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/FingerprintSearch.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using deck::FingerprintSearch;
using deck::ItemFingerprint;
using deck::LineFingerprintOf;

// The fingerprint leaves out one trailing "\n", so a last line without a line end matches the same
// line elsewhere in a deck.
TEST(LineFingerprint, IsTheSameWithOrWithoutTheLineEnd)
{
    EXPECT_EQ(LineFingerprintOf("abc\n"), LineFingerprintOf("abc"));
    EXPECT_NE(LineFingerprintOf("abc\n"), LineFingerprintOf("abd\n"));
    // Only one line end is the line's own.
    EXPECT_NE(LineFingerprintOf("abc\n\n"), LineFingerprintOf("abc"));
    // WithLineEnd goes from the fingerprint of "abc" to that of "abc\n" without the text, so both
    // forms can be had from one stored fingerprint. The empty line has to work too.
    EXPECT_EQ(deck::WithLineEnd(LineFingerprintOf("abc")), deck::FingerprintOf("abc\n"));
    EXPECT_EQ(deck::WithLineEnd(LineFingerprintOf("")), deck::FingerprintOf("\n"));
}

// Each test gets its own fixture, and so its own directory and a search that has not begun.
class Search : public testing::Test
{
protected:
    TempDirectory dir;
    // Built from dir, so dir must be declared before it. Sharing a name with the namespace is
    // fine: a name before :: is looked up among namespaces and types only.
    std::filesystem::path deck = dir / "deck.txt";
    FingerprintSearch search;

    // What the reader reads from offset.
    std::string ReadFrom(std::optional<deck::DeckReader::Offset> offset)
    {
        // A text that equals no item makes a failed lookup show up as a plain mismatch, and the
        // empty optional is never dereferenced.
        if (!offset)
            return "(not found)";
        // A reader of its own reads the file as it is now, so an offset is checked against the
        // bytes on disk and not against the search's view of them.
        deck::DeckReader reader;
        reader.Open(deck, true, *offset);
        return reader.ReadFrom(*offset).Text;
    }

    // Runs the search in slices of `slice` bytes; the number of slices.
    int RunToTheEnd(std::size_t slice)
    {
        // Starts at 1 because the call that returns true is a slice as well: false, false, true
        // gives 3.
        int slices = 1;
        while (!search.Continue(slice)) {
            ++slices;
            // A search that never ends fails the test that follows instead of hanging it.
            if (slices > 100000)
                break;
        }
        return slices;
    }
};

TEST_F(Search, FindsItemsWhereverTheyAreAndKnowsWhenTheyAreGone)
{
    // The last line ends without a line end: it is still the same line.
    const std::string bytes = ";note\r\nfirst\r\n\r\nsecond\r\n third is a comment\r\nlast";
    TempDirectory::Write(deck, bytes);
    const ItemFingerprint gone = LineFingerprintOf("never there");
    ASSERT_TRUE(search.Begin(deck, {LineFingerprintOf("second\n"), LineFingerprintOf("last\n"),
                                    LineFingerprintOf("first"), gone,
                                    LineFingerprintOf(" third is a comment")}));
    // Four bytes are fewer than the seven of "first\r\n", so lines run across the slices asked
    // for.
    RunToTheEnd(4);
    ASSERT_TRUE(search.Complete());
    // Two of the fingerprints match no item, so it is the end of the deck that ends this search.
    EXPECT_FALSE(search.Running());
    // The deck has "\r\n" here, and the reader gives the line back with "\n".
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("first"))), "first\n");
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("second"))), "second\n");
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("last"))), "last");
    EXPECT_EQ(search.OffsetOf(gone), std::nullopt);
    // A comment line is no item, whatever its text.
    EXPECT_EQ(search.OffsetOf(LineFingerprintOf(" third is a comment")), std::nullopt);
}

TEST_F(Search, GivesTheFirstOfTwoEqualLines)
{
    TempDirectory::Write(deck, "a\nb\na\n");
    ASSERT_TRUE(search.Begin(deck, {LineFingerprintOf("a")}));
    RunToTheEnd(1000);
    // The equal lines start at 0 and 4. Offset 0 is a real result, distinct from nullopt.
    EXPECT_EQ(search.OffsetOf(LineFingerprintOf("a")), 0);
}

TEST_F(Search, StartsAgainWhenTheDeckChangesOnDisk)
{
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "item " + std::to_string(i) + "\n";
    TempDirectory::Write(deck, bytes);
    ASSERT_TRUE(search.Begin(deck, {LineFingerprintOf("item 5"), LineFingerprintOf("item 19000")}));
    // "item 19000" starts at byte 197890, far beyond 64 KiB, so the search is still under way when
    // the file changes.
    EXPECT_FALSE(search.Continue(64 * 1024));
    // A line is put in front, and the file's time moves on: the reader
    // looks at the file once a second.
    TempDirectory::Write(deck, "new first line\n" + bytes);
    // Set explicitly, so that the time differs even where the file system keeps it coarsely.
    std::filesystem::last_write_time(deck, std::filesystem::last_write_time(deck) +
                                               std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    RunToTheEnd(16 * 1024);
    // "item 5" began at byte 35 and the 15 new bytes move it to 50, so an offset kept from before
    // the change would give other text.
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("item 5"))), "item 5\n");
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("item 19000"))), "item 19000\n");
}

TEST_F(Search, ReadsALargeDeckASliceAtATime)
{
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "item number " + std::to_string(i) + "\n";
    TempDirectory::Write(deck, bytes);
    ASSERT_TRUE(search.Begin(
        deck, {LineFingerprintOf("item number 19999"), LineFingerprintOf("item number 123")}));
    // The deck has 348890 bytes, about 21 slices of 16 KiB, and one wanted item is its last line.
    // The bound of 10 leaves room for what Begin reads itself.
    EXPECT_GT(RunToTheEnd(16 * 1024), 10);
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("item number 19999"))),
              "item number 19999\n");
    EXPECT_EQ(ReadFrom(search.OffsetOf(LineFingerprintOf("item number 123"))), "item number 123\n");
}

TEST_F(Search, StopsAsSoonAsAllAreFound)
{
    std::string bytes = "wanted\n";
    for (int i = 0; i < 20000; ++i)
        bytes += "filler " + std::to_string(i) + "\n";
    TempDirectory::Write(deck, bytes);
    ASSERT_TRUE(search.Begin(deck, {LineFingerprintOf("wanted")}));
    // No call to Continue is needed: Begin already reads the start of the deck, and finding the
    // last wanted item ends the search.
    EXPECT_TRUE(search.Complete());
    EXPECT_FALSE(search.Running());
    EXPECT_EQ(search.OffsetOf(LineFingerprintOf("wanted")), 0);
}

TEST_F(Search, ADeckThatCannotBeOpenedOrHasNoItem)
{
    EXPECT_FALSE(search.Begin(dir / "missing.txt", {LineFingerprintOf("a")}));
    TempDirectory::Write(deck, ";only a comment\n\n");
    // A deck without items still opens, so Begin succeeds and the search simply finds nothing.
    // Only the missing file makes Begin fail.
    ASSERT_TRUE(search.Begin(deck, {LineFingerprintOf("a")}));
    RunToTheEnd(1000);
    EXPECT_TRUE(search.Complete());
    EXPECT_EQ(search.OffsetOf(LineFingerprintOf("a")), std::nullopt);
}

} // namespace
