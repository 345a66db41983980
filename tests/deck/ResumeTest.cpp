// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming at the item shown last after the learner edited the deck, and a
// deck that changes on disk while it is open.

#include "deck/DeckReader.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using deck::DeckReader;
using deck::FingerprintOf;
using deck::ReadOutcome;
using deck::ReadResult;

// "three" is shown last, read from offset 8.
const std::string Deck = "one\ntwo\nthree\nfour\n";
constexpr int ShownOffset = 8;

struct EditCase
{
    const char *name;
    std::string edited;
    std::string shown;    // the item shown on resuming
    int offset;           // the offset it is read from
    bool wrapped = false; // the first item, after meeting the deck's end
};

void PrintTo(const EditCase &c, std::ostream *out)
{
    *out << c.name;
}

class ResumeAfterAnEdit : public testing::TestWithParam<EditCase>
{
protected:
    TempDirectory dir_;
    DeckReader reader_;
};

TEST_P(ResumeAfterAnEdit, ShowsTheItemWhereItNowStands)
{
    const EditCase &c = GetParam();
    const auto path = dir_ / "deck.txt";
    TempDirectory::Write(path, c.edited);
    const ReadResult &read = reader_.Open(path, true, ShownOffset, FingerprintOf("three\n"));
    EXPECT_EQ(read.Text, c.shown);
    EXPECT_EQ(read.Wrapped, c.wrapped);
    EXPECT_EQ(reader_.CurrentItemOffset(), c.offset);
    EXPECT_EQ(reader_.Index(), 0);
    EXPECT_FALSE(reader_.StartedAtFirstItem());
}

const std::string Filler = std::string(299, 'x') + "\n"; // 300 bytes

std::string Repeat(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ResumeAfterAnEdit,
    testing::Values(
        EditCase{"Unchanged", Deck, "three\n", 8},
        EditCase{"LineInsertedAbove", "one\nnew line\ntwo\nthree\nfour\n", "three\n", 17},
        EditCase{"LineDeletedAbove", "one\nthree\nfour\n", "three\n", 4},
        EditCase{"CommentsInsertedAbove", ";a\n;b\none\ntwo\nthree\nfour\n", "three\n", 14},
        EditCase{"SavedWithCrLf", "one\r\ntwo\r\nthree\r\nfour\r\n", "three\n", 10},
        // Not to be found: the item that now begins at the offset.
        EditCase{"ShownLineChanged", "one\ntwo\nthree!\nfour\n", "three!\n", 8},
        // Not to be found: the line that holds the offset, from its start.
        EditCase{"ShownLineChangedAndLineAboveLonger", "one\ntwo 2\nthree!\nfour\n", "two 2\n", 4},
        // A comment holds the offset: the item after it.
        EditCase{"OffsetInAComment", "one\n;comment\nfour\n", "four\n", 4},
        // Of two items with the fingerprint, the one nearer the offset.
        EditCase{"NearestOfTwo", "three\nx\nzz\nthree\n", "three\n", 11},
        EditCase{"CutShortAtTheOffset", "one\ntwo\n", "one\n", 0, true},
        EditCase{"CutShortBeforeTheOffset", "one\n", "one\n", 0, true},
        EditCase{"CutShortButTheItemMovedUp", "three\n", "three\n", 0},
        EditCase{"ManyLinesInsertedAbove", "one\n" + Repeat(Filler, 300) + "two\nthree\nfour\n",
                 "three\n", 90008},
        // Moved further than the search reaches: the line at the offset.
        EditCase{"MovedOutOfReach", "one\n" + Repeat(Filler, 1000) + "two\nthree\nfour\n", Filler,
                 4}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Resume, LongLinesAreCutAsFromTheirStart)
{
    TempDirectory dir;
    const auto path = dir / "deck.txt";
    // The second part of a 1200-byte line was shown, from offset 999.
    const std::string rest = std::string(201, 'A') + "\n";
    TempDirectory::Write(path, "new\n" + std::string(1200, 'A') + "\nB\n");
    DeckReader reader;
    EXPECT_EQ(reader.Open(path, true, 999, FingerprintOf(rest)).Text, rest);
    EXPECT_EQ(reader.CurrentItemOffset(), 4 + 999);
}

TEST(Resume, WithoutAFingerprintReadsOnFromTheOffset)
{
    TempDirectory dir;
    const auto path = dir / "deck.txt";
    TempDirectory::Write(path, "one\nnew line\ntwo\nthree\nfour\n");
    DeckReader reader;
    EXPECT_EQ(reader.Open(path, true, ShownOffset, std::nullopt).Text, "line\n");
}

// The item found is shown at once; a 0x1A far in front of it, beyond the
// search, is found by the check of the front and ends the deck from then on.
TEST(Resume, FoundItemLeavesTheFrontToCheckForAnEndMark)
{
    TempDirectory dir;
    const auto path = dir / "deck.txt";
    std::string front = "first\n\x1A";
    for (int n = 0; n < 2000; ++n)
        front += std::string(99, 'x') + "\n";
    const auto stored = static_cast<int>(front.size());
    TempDirectory::Write(path, front + "new\nthree\nfour\n");
    DeckReader reader;
    EXPECT_EQ(reader.Open(path, true, stored, FingerprintOf("three\n")).Text, "three\n");
    EXPECT_EQ(reader.CurrentItemOffset(), stored + 4);
    ASSERT_TRUE(reader.FrontUnchecked());
    while (reader.FrontUnchecked())
        reader.CheckFront(64 * 1024);
    const ReadResult &wrapped = reader.Next();
    EXPECT_TRUE(wrapped.Wrapped);
    EXPECT_EQ(wrapped.Text, "first\n");
    EXPECT_TRUE(reader.Next().Wrapped) << "the deck ends at the 0x1A";
}

// A reader whose clock moves on a second at every look, so that every move
// looks at the file on disk.
class TickingReader : public DeckReader
{
public:
protected:
    std::time_t Now() const override { return ++ticks_; }

private:
    mutable std::time_t ticks_ = 1000;
};

class DeckChangedOnDisk : public testing::Test
{
protected:
    void SetUp() override { Write("a\nb\nc\nd\n"); }

    // Writes the deck and moves its modification time on, so that a change
    // of the same size is seen however coarse the file system's clock is.
    void Write(const std::string &bytes)
    {
        TempDirectory::Write(path_, bytes);
        static auto stamp = std::filesystem::file_time_type::clock::now();
        stamp += std::chrono::seconds(10);
        std::filesystem::last_write_time(path_, stamp);
    }

    TempDirectory dir_;
    std::filesystem::path path_ = dir_ / "deck.txt";
    TickingReader reader_;
};

TEST_F(DeckChangedOnDisk, NextGoesOnFromTheShownItemWhereItNowStands)
{
    reader_.Open(path_, false, 0);
    EXPECT_EQ(reader_.Next().Text, "b\n");
    Write("new\na\nb\nC\nd\n");
    const ReadResult &read = reader_.Next();
    EXPECT_TRUE(read.Reloaded);
    EXPECT_EQ(read.Text, "C\n");
    EXPECT_EQ(reader_.Index(), 1);
    EXPECT_EQ(reader_.Size(), 12);
    EXPECT_FALSE(reader_.AllItemsSeen());
    EXPECT_FALSE(reader_.Next().Reloaded);
}

TEST_F(DeckChangedOnDisk, NoByteFromBeforeTheChangeIsShown)
{
    reader_.Open(path_, false, 0);
    Write("a\nB\nC\nD\n"); // the same size; all of it is in the read buffer
    EXPECT_EQ(reader_.Next().Text, "B\n");
    EXPECT_EQ(reader_.Next().Text, "C\n");
}

TEST_F(DeckChangedOnDisk, PreviousAndJumpShowTheShownItemAgain)
{
    reader_.Open(path_, false, 0);
    for (int i = 0; i < 5; ++i) {
        reader_.Next();
    }
    ASSERT_EQ(reader_.Index(), 1);
    ASSERT_TRUE(reader_.CanJumpTo(3));
    Write(";top\na\nb\nc\nd\n");
    const ReadResult &back = reader_.Previous();
    EXPECT_TRUE(back.Reloaded);
    EXPECT_EQ(back.Text, "b\n");
    EXPECT_EQ(reader_.Index(), 0);
    EXPECT_EQ(reader_.CurrentItemOffset(), 7);
    EXPECT_FALSE(reader_.CanJumpTo(1));

    Write("a\nb\nc\nd\n");
    EXPECT_EQ(reader_.First().Text, "a\n");
}

TEST_F(DeckChangedOnDisk, TheShownItemGoneAtTheEndGivesTheFirstItem)
{
    reader_.Open(path_, false, 0);
    reader_.Next();
    reader_.Next();
    reader_.Next(); // d, from offset 6
    Write("a\nb\n");
    const ReadResult &read = reader_.Next();
    EXPECT_TRUE(read.Reloaded);
    EXPECT_TRUE(read.Wrapped);
    EXPECT_EQ(read.Text, "a\n");
    EXPECT_EQ(reader_.Index(), 0);
}

TEST_F(DeckChangedOnDisk, NowEmptyOrTooLargeIsReported)
{
    reader_.Open(path_, false, 0);
    Write(";nothing left\n");
    EXPECT_EQ(reader_.Next().Outcome, ReadOutcome::EmptyDeck);

    Write("a\n");
    reader_.Open(path_, false, 0);
    // Sparse: no disk space is taken.
    std::filesystem::resize_file(path_, std::uintmax_t{1} << 31);
    const ReadResult &read = reader_.Next();
    EXPECT_EQ(read.Outcome, ReadOutcome::TooLarge);
    EXPECT_TRUE(read.Reloaded);
    EXPECT_FALSE(reader_.IsOpen());
}

TEST(DeckSize, OverTwoGibibytesIsTooLargeAndTwoGibibytesLessOneOpens)
{
    TempDirectory dir;
    const auto path = dir / "deck.txt";
    TempDirectory::Write(path, "a\n");
    DeckReader reader;
    std::filesystem::resize_file(path, (std::uintmax_t{1} << 31) - 1);
    EXPECT_EQ(reader.Open(path, false, 0).Text, "a\n");
    reader.Close();
    std::filesystem::resize_file(path, std::uintmax_t{1} << 31);
    EXPECT_EQ(reader.Open(path, false, 0).Outcome, ReadOutcome::TooLarge);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Open(dir / "missing.txt", false, 0).Outcome, ReadOutcome::NotOpen);
}

// Sizes past 2 GiB whose lower 32 bits look like a small deck, or like none:
// a size cut to 32 bits anywhere on the way would open them.
class DeckPastTwoGibibytes : public testing::TestWithParam<std::uintmax_t>
{};

TEST_P(DeckPastTwoGibibytes, IsTooLarge)
{
    TempDirectory dir;
    const auto path = dir / "deck.txt";
    TempDirectory::Write(path, "a\n");
    std::filesystem::resize_file(path, GetParam()); // sparse
    DeckReader reader;
    EXPECT_EQ(reader.Open(path, false, 0).Outcome, ReadOutcome::TooLarge);
    EXPECT_FALSE(reader.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeckPastTwoGibibytes,
                         testing::Values((std::uintmax_t{1} << 32) + 2, std::uintmax_t{1} << 32,
                                         (std::uintmax_t{1} << 32) + (std::uintmax_t{1} << 31) - 1,
                                         std::uintmax_t{3} << 31));

} // namespace

// Moves within one second of the clock share one look at the file.
TEST(DeckChangedOnDiskQuickly, IsNoticedByTheFirstMoveOfTheNextSecond)
{
    class StoppedClockReader : public DeckReader
    {
    public:
        std::time_t now = 1000;

    protected:
        std::time_t Now() const override { return now; }
    };
    TempDirectory dir;
    const auto path = dir / "deck.txt";
    TempDirectory::Write(path, "a\nb\nc\n");
    StoppedClockReader reader;
    reader.Open(path, false, 0);
    EXPECT_FALSE(reader.Next().Reloaded); // looks, and finds no change
    TempDirectory::Write(path, "a\nb\nc\nd\n");
    EXPECT_FALSE(reader.Next().Reloaded);
    reader.now = 1001;
    const ReadResult &read = reader.Previous();
    EXPECT_TRUE(read.Reloaded);
    EXPECT_EQ(read.Text, "c\n");
}
