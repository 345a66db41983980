// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/DeckReader.h"

#include "ItemsOfOnePass.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using deck::DeckReader;
using deck::ReadOutcome;
using deck::ReadResult;

// The longest text one read gives back is 999 bytes, LF included, so this is what the first part
// of an over-long line of A's looks like.
const std::string A999(999, 'A');

// One deck file and what a whole pass over it must give: bytes is the file as it lies on disk,
// items are the texts in reading order. An item keeps its LF, but not the CR in front of that LF.
struct LineCase
{
    const char *name;
    std::string bytes;
    std::vector<std::string> items;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for the parameter instead
// of a dump of its bytes.
void PrintTo(const LineCase &c, std::ostream *out)
{
    *out << c.name;
}

class DeckLines : public ::testing::TestWithParam<LineCase>
{
protected:
    // GoogleTest builds a new fixture for each test case, so the cases can all use the name
    // deck.txt without seeing each other's file.
    TempDirectory dir_;
};

// ItemsOfOnePass opens the deck at its start and calls Next until a read is marked as wrapped. The
// first item, which comes round again at that point, is therefore not in the list a second time.
TEST_P(DeckLines, GiveTheseItems)
{
    const LineCase &c = GetParam();
    const auto deck = dir_ / "deck.txt";
    TempDirectory::Write(deck, c.bytes);
    DeckReader reader;
    EXPECT_EQ(ItemsOfOnePass(reader, deck), c.items);
}

// A line ends at LF alone, and just one CR directly in front of it is dropped. In "ab\r\r\n" the
// second CR goes and the first stays, giving "ab\r\n". A CR before any other byte, or at the end
// of the file, is part of the text.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, DeckLines,
    ::testing::Values(LineCase{"Lf", "ab\ncd\nef\n", {"ab\n", "cd\n", "ef\n"}},
                      LineCase{"CrLf", "ab\r\ncd\r\nef\r\n", {"ab\n", "cd\n", "ef\n"}},
                      LineCase{"LastLineWithoutLf", "ab\r\ncd", {"ab\n", "cd"}},
                      LineCase{"CrNotBeforeLfIsAByte", "a\rb\n\rc\n", {"a\rb\n", "\rc\n"}},
                      LineCase{"CrAtTheEnd", "ab\r", {"ab\r"}},
                      LineCase{"OnlyTheLastCrIsDropped", "ab\r\r\n", {"ab\r\n"}},
                      LineCase{"LfCrIsNotALineEnd", "ab\n\rcd\n", {"ab\n", "\rcd\n"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The first byte of a line alone decides whether it is skipped: tab, space, semicolon or a line
// end. The same bytes further in change nothing, so "A ;\tx" is an item. The byte pair 0x81 0x40
// is kept because 0x81 is not among the skipping bytes, though it shows as a space in Shift-JIS.
INSTANTIATE_TEST_SUITE_P(
    SkipRule, DeckLines,
    ::testing::Values(LineCase{"Tab", "\tx\nA\n", {"A\n"}}, LineCase{"Space", " x\nA\n", {"A\n"}},
                      LineCase{"Semicolon", ";x\nA\n", {"A\n"}},
                      LineCase{"EmptyLine", "\nA\n", {"A\n"}},
                      LineCase{"EmptyCrLfLine", "\r\nA\r\n", {"A\n"}},
                      LineCase{"SkippedOnlyByFirstByte", "A ;\tx\n", {"A ;\tx\n"}},
                      LineCase{"FullWidthSpace", "\x81\x40x\n", {"\x81\x40x\n"}},
                      LineCase{"DoubleByteCharacter",
                               "\x81\x75\x8C\xAA\x81\x76\n",
                               {"\x81\x75\x8C\xAA\x81\x76\n"}},
                      LineCase{"Hash", "#x\n", {"#x\n"}}, LineCase{"Digit", "1\n", {"1\n"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A zero byte ends the text of its item, but the line is still consumed up to its LF:
// "ab\0cd\nef\n" gives "ab" without an LF, then "ef\n". The skip rule looks at the zero itself, so
// a line that begins with one is an empty item and not a skipped line. 0x1A ends the whole deck
// instead. The s suffix keeps the bytes behind a zero in the string, and the literals are split
// after \x1A because "ef" would otherwise be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndEndMark, DeckLines,
    ::testing::Values(LineCase{"ZeroEndsTheText", "ab\0cd\nef\n"s, {"ab", "ef\n"}},
                      LineCase{"ZeroFirstIsAnEmptyItem", "\0abc\nef\n"s, {"", "ef\n"}},
                      LineCase{"ZeroBeforeASkippedByte", "\0 x\n"s, {""}},
                      LineCase{"ZeroBeforeTheLf", "ab\0\r\n"s, {"ab"}},
                      LineCase{"EndMarkAfterALine",
                               "ab\ncd\n\x1A"
                               "ef\n",
                               {"ab\n", "cd\n"}},
                      LineCase{"EndMarkInsideALine",
                               "ab\ncd\x1A"
                               "ef\n",
                               {"ab\n", "cd"}},
                      LineCase{"EndMarkAfterCr", "ab\r\x1A\n", {"ab\r"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A line is cut after 999 bytes and the rest is treated as a new line, skip rule included. 998 A's
// and LF fit exactly; with 999 A's the LF is left over as an empty line and is skipped, so the
// item has no LF. A dropped CR does not count towards the 999, a kept one does. The zero byte
// counts too: 10 A's, the zero and 988 B's fill the first part, which leaves 1189 - 988 = 201 B's
// for the next item.
INSTANTIATE_TEST_SUITE_P(
    LongLines, DeckLines,
    ::testing::Values(LineCase{"OneThousandTwoHundredBytes",
                               std::string(1200, 'A') + "\n",
                               {A999, std::string(201, 'A') + "\n"}},
                      LineCase{"RestPassesTheSkipRuleOnItsOwn",
                               A999 + " " + std::string(200, 'A') + "\nB\n",
                               {A999, "B\n"}},
                      LineCase{"LfCountedIn999",
                               std::string(998, 'A') + "\nB\n",
                               {std::string(998, 'A') + "\n", "B\n"}},
                      LineCase{"LfIsTheThousandthByte", A999 + "\nB\n", {A999, "B\n"}},
                      LineCase{"DroppedCrNotCounted",
                               std::string(998, 'A') + "\r\nB\n",
                               {std::string(998, 'A') + "\n", "B\n"}},
                      LineCase{"CrLfAfter999", A999 + "\r\nB\n", {A999, "B\n"}},
                      LineCase{"KeptCrCounted",
                               std::string(998, 'A') + "\rB\n",
                               {std::string(998, 'A') + "\r", "B\n"}},
                      LineCase{"TwoCuts", std::string(2000, 'A') + "\n", {A999, A999, "AA\n"}},
                      LineCase{"CutInsideADoubleByteCharacter",
                               std::string(998, 'A') + "\x82\xA0\n",
                               {std::string(998, 'A') + "\x82", "\xA0\n"}},
                      LineCase{"ZeroInTheFirstPart",
                               std::string(10, 'A') + "\0"s + std::string(1189, 'B') + "\n",
                               {std::string(10, 'A'), std::string(201, 'B') + "\n"}},
                      LineCase{"LongLastLineWithoutLf", std::string(1000, 'A'), {A999, "A"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A deck in which a pass finds no item. There is no list of expected items, since the outcome is
// the same for all of these decks.
struct EmptyCase
{
    const char *name;
    std::string bytes;
};

void PrintTo(const EmptyCase &c, std::ostream *out)
{
    *out << c.name;
}

class EmptyDeck : public ::testing::TestWithParam<EmptyCase>
{
protected:
    TempDirectory dir_;
};

// Reading wraps at the end of the deck, so a deck without items would be searched for ever if the
// reader did not stop after coming round. These calls must return and report EmptyDeck.
TEST_P(EmptyDeck, IsReportedWithoutHanging)
{
    const auto deck = dir_ / "deck.txt";
    TempDirectory::Write(deck, GetParam().bytes);
    DeckReader reader;
    // The same reader is opened twice without Close in between, so the second round also checks
    // that opening an empty deck again gives the same state.
    for (bool resume : {false, true}) {
        const ReadResult opened = reader.Open(deck, resume, 0);
        EXPECT_EQ(opened.Outcome, ReadOutcome::EmptyDeck);
        EXPECT_TRUE(opened.Text.empty());
        // An empty deck counts as open, unlike a file that could not be read. AllItemsSeen is true
        // with a Count of 0, so a caller cannot take a true value to mean that there is an item to
        // show.
        EXPECT_TRUE(reader.IsOpen());
        EXPECT_EQ(reader.Index(), 0);
        EXPECT_EQ(reader.Count(), 0);
        EXPECT_TRUE(reader.AllItemsSeen());
        EXPECT_FALSE(reader.CanJumpTo(1));
        // The braced list is evaluated from left to right before the body runs, so all three reads
        // have been made by the time Index and Count are first checked.
        for (ReadResult read : {reader.Next(), reader.First(), reader.ReadNextItem()}) {
            EXPECT_EQ(read.Outcome, ReadOutcome::EmptyDeck);
            EXPECT_EQ(reader.Index(), 0);
            EXPECT_EQ(reader.Count(), 0);
        }
        // At index 0 there is nothing to go back to, and that answer comes before any word on
        // whether the deck is empty.
        EXPECT_EQ(reader.Previous().Outcome, ReadOutcome::Refused);
    }
}

// Skipped lines, an end mark in front of the items, and both together must look the same as a file
// of no bytes.
INSTANTIATE_TEST_SUITE_P(Decks, EmptyDeck,
                         ::testing::Values(EmptyCase{"EmptyFile", ""},
                                           EmptyCase{"OnlyComments", ";one\n;two\r\n"},
                                           EmptyCase{"OnlyBlankLines", "\n\r\n \n\t\t\n"},
                                           EmptyCase{"ItemsBehindTheEndMark", "\x1A"
                                                                              "A\nB\n"},
                                           EmptyCase{"CommentThenEndMark", ";x\n\x1A"
                                                                           "A\n"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The reader starts out closed, and a test opens it on a deck it writes itself. Members are
// destroyed in reverse order, so reader_ goes before the directory that holds its file.
class DeckCursor : public ::testing::Test
{
protected:
    // Repeated calls within a test write to the same path. A test that needs a second deck beside
    // the first has to name another file, as OpeningAgainStartsOver does.
    std::filesystem::path Deck(const std::string &bytes)
    {
        const auto deck = dir_ / "deck.txt";
        TempDirectory::Write(deck, bytes);
        return deck;
    }

    TempDirectory dir_;
    DeckReader reader_;
};

// Index counts from 0 and skips comments and blank lines, so "three" is index 2. Count is learnt
// from the wrap: the last index 2 plus one makes 3.
TEST_F(DeckCursor, WrapsAfterTheLastItemAndCounts)
{
    reader_.Open(Deck("one\n;c\ntwo\nthree\n\n"), false, 0);
    EXPECT_TRUE(reader_.StartedAtFirstItem());
    EXPECT_EQ(reader_.Next().Text, "two\n");
    const ReadResult third = reader_.Next();
    EXPECT_EQ(third.Text, "three\n");
    EXPECT_FALSE(third.Wrapped);
    EXPECT_EQ(reader_.Index(), 2);
    // Being on the last item is not enough. The reader knows that no item follows only once a
    // further read has met the end of the deck.
    EXPECT_FALSE(reader_.AllItemsSeen());

    const ReadResult wrapped = reader_.Next();
    EXPECT_EQ(wrapped.Outcome, ReadOutcome::Item);
    EXPECT_EQ(wrapped.Text, "one\n");
    EXPECT_TRUE(wrapped.Wrapped);
    EXPECT_EQ(reader_.Index(), 0);
    EXPECT_EQ(reader_.Count(), 3);
    EXPECT_TRUE(reader_.AllItemsSeen());
    EXPECT_EQ(reader_.CurrentItemOffset(), 0);

    const ReadResult second = reader_.Next();
    EXPECT_EQ(second.Text, "two\n");
    // Wrapped describes the single read that passed the end, not the reads that follow it in the
    // new pass.
    EXPECT_FALSE(second.Wrapped);
}

// CurrentItemOffset is where the reading of an item began, in front of any lines skipped on the
// way to it; Tell is the first byte behind its line. For B these are 7 and 12, although its own
// line starts at 9. Both are file offsets, so they count the CRs that the text no longer has.
TEST_F(DeckCursor, OffsetsCountEveryCrAndIncludeCommentsInFront)
{
    // ";c\r\n" 0-3, "A\r\n" 4-6, "\r\n" 7-8, "B\r\n" 9-11, "C" 12
    reader_.Open(Deck(";c\r\nA\r\n\r\nB\r\nC"), false, 0);
    EXPECT_EQ(reader_.Size(), 13);
    struct Step
    {
        const char *text;
        int entry;
        int tell;
    };
    const Step steps[] = {{"A\n", 0, 7}, {"B\n", 7, 12}, {"C", 12, 13}, {"A\n", 0, 7}};
    for (const Step &step : steps) {
        // Open has already read the first item, so the first step checks it without calling Next.
        if (&step != &steps[0]) {
            reader_.Next();
        }
        EXPECT_EQ(reader_.CurrentItemOffset(), step.entry) << step.text;
        EXPECT_EQ(reader_.Tell(), step.tell) << step.text;
    }
}

// The five items take bytes 0 to 9 and the 0x1A stands at 10, so Tell is 10 after the fifth item.
// The next read meets the mark and wraps, and "6" and "7" are not counted. Size still reports all
// 15 bytes.
TEST_F(DeckCursor, EndMarkWrapsWhileSizeCoversTheWholeFile)
{
    const std::string bytes = "1\n2\n3\n4\n5\n\x1A"
                              "6\n7\n";
    reader_.Open(Deck(bytes), false, 0);
    EXPECT_EQ(reader_.Size(), static_cast<int>(bytes.size()));
    for (int i = 0; i < 4; ++i) {
        reader_.Next();
    }
    EXPECT_EQ(reader_.Tell(), 10);
    const ReadResult read = reader_.Next();
    EXPECT_TRUE(read.Wrapped);
    EXPECT_EQ(read.Text, "1\n");
    EXPECT_EQ(reader_.Count(), 5);
}

// Going back does not search for the line in front. The reader returns to the offset stored when
// it first reached the item and reads forward from there.
TEST_F(DeckCursor, PreviousReadsFromTheOffsetStoredOnTheWayForward)
{
    reader_.Open(Deck("i1\n;c\ni2\n\n\ni3\n\ti\ni4\n"), false, 0);
    EXPECT_EQ(reader_.Previous().Outcome, ReadOutcome::Refused);
    EXPECT_EQ(reader_.Index(), 0);
    reader_.Next();
    reader_.Next();
    const int thirdEntry = reader_.CurrentItemOffset();
    // "i2\n" ends at 8 and two blank lines stand at 9 and 10, so the read that found "i3" began at
    // 9. Previous starts there again, skips the same two lines and leaves Tell at 14, behind
    // "i3\n".
    EXPECT_EQ(thirdEntry, 9);
    EXPECT_EQ(reader_.Next().Text, "i4\n");

    const ReadResult back = reader_.Previous();
    EXPECT_EQ(back.Text, "i3\n");
    EXPECT_FALSE(back.Wrapped);
    EXPECT_EQ(reader_.Index(), 2);
    EXPECT_EQ(reader_.CurrentItemOffset(), thirdEntry);
    EXPECT_EQ(reader_.Tell(), 14);
    EXPECT_EQ(reader_.Previous().Text, "i2\n");
    EXPECT_EQ(reader_.Previous().Text, "i1\n");
    // A refused Previous leaves the position alone, which is why the Next after it gives the
    // second item and not the first or the third.
    EXPECT_EQ(reader_.Previous().Outcome, ReadOutcome::Refused);
    EXPECT_EQ(reader_.Next().Text, "i2\n");
}

// The "c" behind the zero must stay hidden whether the item is reached by Next, by Previous or
// after First, so a way of reading again that skipped the zero check would show up here.
TEST_F(DeckCursor, AZeroByteEndsItsItemWhenReadAgain)
{
    // More than a line's reach of items behind the zero byte, all in one read.
    std::string bytes = "a\nb\0c\nd\n"s;
    for (int n = 0; n < 300; ++n) {
        bytes += "item " + std::to_string(n) + "\n";
    }
    ASSERT_GT(bytes.size(), 2 * deck::MaxLineLength);
    reader_.Open(Deck(bytes), false, 0);
    EXPECT_EQ(reader_.Next().Text, "b");
    EXPECT_EQ(reader_.Next().Text, "d\n");
    EXPECT_EQ(reader_.Previous().Text, "b");
    EXPECT_EQ(reader_.First().Text, "a\n");
    EXPECT_EQ(reader_.Next().Text, "b");
}

// The deck is resumed at "b", which makes that item index 0. First goes to the real start of the
// file and numbers from there. This is not a wrap, since the end of the deck was not passed.
TEST_F(DeckCursor, FirstRestartsTheNumbering)
{
    reader_.Open(Deck("a\nb\nc\n"), true, 2);
    EXPECT_EQ(reader_.Next().Text, "c\n");
    const ReadResult first = reader_.First();
    EXPECT_EQ(first.Text, "a\n");
    EXPECT_FALSE(first.Wrapped);
    EXPECT_EQ(reader_.Index(), 0);
    EXPECT_EQ(reader_.CurrentItemOffset(), 0);
    EXPECT_EQ(reader_.Tell(), 2);
}

// Jump numbers count from 1 while Index counts from 0, so JumpTo(3) ends at index 2. Before the
// wrap the number of items is unknown and even JumpTo(1), the item being shown, is refused.
TEST_F(DeckCursor, JumpToNeedsAWholePassFromTheFirstItem)
{
    reader_.Open(Deck("a\n;x\nb\nc\n"), false, 0);
    EXPECT_FALSE(reader_.CanJumpTo(1));
    EXPECT_EQ(reader_.JumpTo(1).Outcome, ReadOutcome::Refused);
    reader_.Next();
    reader_.Next();
    reader_.Next(); // wraps: Count 3
    struct Jump
    {
        int number;
        ReadOutcome outcome;
        const char *text;
        int index;
    };
    // The order matters: the jump to 1 leaves index 0, and the three refused numbers after it must
    // keep that index and give no text.
    const Jump jumps[] = {
        {3, ReadOutcome::Item, "c\n", 2}, {2, ReadOutcome::Item, "b\n", 1},
        {1, ReadOutcome::Item, "a\n", 0}, {0, ReadOutcome::Refused, "", 0},
        {4, ReadOutcome::Refused, "", 0}, {-1, ReadOutcome::Refused, "", 0},
    };
    for (const Jump &jump : jumps) {
        const ReadResult read = reader_.JumpTo(jump.number);
        EXPECT_EQ(read.Outcome, jump.outcome) << jump.number;
        EXPECT_EQ(read.Text, jump.text) << jump.number;
        EXPECT_EQ(reader_.Index(), jump.index) << jump.number;
    }
    EXPECT_EQ(reader_.JumpTo(2).Text, "b\n");
    // The comment in front of "b" starts at 2, and the jump goes to that stored offset, not to 5
    // where "b" itself stands.
    EXPECT_EQ(reader_.CurrentItemOffset(), 2);
    EXPECT_EQ(reader_.Next().Text, "c\n");
}

// A resume offset is used as it is, without moving to the start of a line. Offset 2 in "alpha"
// gives "pha"; in "ab cd" the rest begins with a space, so the skip rule drops it and "X" comes
// next. At or beyond the end the reader wraps to the first item at once.
TEST_F(DeckCursor, ResumeOffsets)
{
    struct Case
    {
        const char *name;
        std::string bytes;
        int offset;
        const char *text;
        bool wrapped;
    };
    const Case cases[] = {
        {"AtALine", "a\nbb\ncc\n", 2, "bb\n", false},
        {"InsideALine", "alpha\nbeta\n", 2, "pha\n", false},
        {"InsideALineRestSkipped", "ab cd\nX\n", 2, "X\n", false},
        {"AtTheEnd", "a\nb\n", 4, "a\n", true},
        {"BeyondTheEnd", "a\nb\n", 4000, "a\n", true},
        // Shown at once: the bytes in front are checked afterwards.
        {"BehindAnUncheckedEndMark",
         "a\n\x1A"
         "b\n",
         3, "b\n", false},
    };
    for (const Case &c : cases) {
        const ReadResult read = reader_.Open(Deck(c.bytes), true, c.offset);
        EXPECT_EQ(read.Text, c.text) << c.name;
        EXPECT_EQ(read.Wrapped, c.wrapped) << c.name;
        EXPECT_EQ(reader_.Index(), 0) << c.name;
        // This stays false even where the wrap has led to the first item: it tells how the deck
        // was opened, not where the reader stands.
        EXPECT_FALSE(reader_.StartedAtFirstItem()) << c.name;
        EXPECT_EQ(reader_.AllItemsSeen(), c.wrapped) << c.name;
        EXPECT_EQ(reader_.CurrentItemOffset(), c.wrapped ? 0 : c.offset) << c.name;
        if (c.wrapped) {
            // The wrap came before any item had been read, so there was nothing to count, although
            // AllItemsSeen is already true.
            EXPECT_EQ(reader_.Count(), 0) << c.name;
        }
        EXPECT_FALSE(reader_.CanJumpTo(1)) << c.name;
        reader_.Close();
    }
}

// The random number is scaled to an offset in the file. If that falls inside a line, the rest of
// the line is passed over, and the next item is taken. If none follows, the first item is used and
// the deck counts as started there, without being marked as wrapped.
TEST_F(DeckCursor, OpeningAtARandomItemTakesTheItemAfterTheOffset)
{
    struct Case
    {
        const char *name;
        std::string bytes;
        std::int64_t offset; // where random points into the deck
        const char *text;
        int entry;
        bool startedAtFirstItem;
    };
    // "a\n" 0-1, "b\n" 2-3, ";c\n" 4-6, "d\n" 7-8.
    const std::string abcd = "a\nb\n;c\nd\n";
    // Offset 3 is the LF of "b", so reading begins at 4, skips the comment and finds "d": the
    // entry is 4, not 7. Offset 2 is already the start of a line and gives "b" itself. Offset 8
    // lies in the last line and leads back to "a".
    const Case cases[] = {
        {"AtTheStart", abcd, 0, "a\n", 0, true},
        {"InsideTheFirstLine", abcd, 1, "b\n", 2, false},
        {"AtALineStart", abcd, 2, "b\n", 2, false},
        {"InFrontOfAComment", abcd, 3, "d\n", 4, false},
        {"InsideTheLastLine", abcd, 8, "a\n", 0, true},
        {"LastLineWithoutLf", "a\nb", 2, "b", 2, false},
        {"InsideTheByteOrderMark",
         "\xEF\xBB\xBF"
         "a\nb\n",
         2, "a\n", 0, true},
    };
    for (const Case &c : cases) {
        const auto size = static_cast<std::uint64_t>(c.bytes.size());
        // The smallest number that points at the offset.
        const auto random = static_cast<std::uint32_t>(
            ((static_cast<std::uint64_t>(c.offset) << 32) + size - 1) / size);
        const ReadResult read = reader_.OpenAtRandomItem(Deck(c.bytes), random);
        EXPECT_EQ(read.Text, c.text) << c.name;
        EXPECT_FALSE(read.Wrapped) << c.name;
        EXPECT_EQ(reader_.Index(), 0) << c.name;
        EXPECT_EQ(reader_.CurrentItemOffset(), c.entry) << c.name;
        EXPECT_EQ(reader_.StartedAtFirstItem(), c.startedAtFirstItem) << c.name;
        reader_.Close();
    }
    // The deck goes on from there and wraps as ever.
    EXPECT_EQ(reader_.OpenAtRandomItem(Deck(abcd), 0x80000000U).Text, "d\n");
    const ReadResult wrapped = reader_.Next();
    EXPECT_EQ(wrapped.Text, "a\n");
    EXPECT_TRUE(wrapped.Wrapped);
    EXPECT_EQ(reader_.Next().Text, "b\n");
    EXPECT_EQ(reader_.OpenAtRandomItem(dir_ / "missing.txt", 1).Outcome, ReadOutcome::NotOpen);
}

// Resuming at 4 makes "c" index 0 and "d" index 1, so the first wrap reports a Count of 2, the
// items from the resumed one to the end, and not the 4 in the deck.
TEST_F(DeckCursor, AResumedNumberingCountsFromTheResumedItemAndNeverJumps)
{
    reader_.Open(Deck("a\nb\nc\nd\n"), true, 4);
    EXPECT_EQ(reader_.Next().Text, "d\n");
    const ReadResult wrapped = reader_.Next();
    EXPECT_TRUE(wrapped.Wrapped);
    EXPECT_EQ(wrapped.Text, "a\n");
    EXPECT_EQ(reader_.Count(), 2);
    EXPECT_FALSE(reader_.CanJumpTo(1));
    // Four more reads give "b", "c", "d" and "a" again. This pass began at the first item, so its
    // wrap sets Count to 4. Jumps stay refused all the same, because the deck was not opened at
    // its first item.
    for (int i = 0; i < 4; ++i) {
        reader_.Next();
    }
    EXPECT_EQ(reader_.Count(), 4);
    EXPECT_TRUE(reader_.AllItemsSeen());
    EXPECT_FALSE(reader_.StartedAtFirstItem());
    EXPECT_EQ(reader_.JumpTo(2).Outcome, ReadOutcome::Refused);
}

// A resumed deck shows its item before the bytes in front have been searched for a 0x1A.
// CheckFront makes up for that a piece at a time, and a mark found there moves the end of the deck
// in front of the item already shown.
TEST_F(DeckCursor, AnEndMarkInFrontOfTheResumedItemEndsTheDeckOnceChecked)
{
    struct Case
    {
        const char *name;
        std::string front;      // the bytes in front of the resumed item
        int checksBeforeTheEnd; // calls of CheckFront(1) that find nothing yet
    };
    // 3000 lines of 50 bytes: about 150 KB, three pieces of the scan.
    std::string longFront;
    for (int n = 0; n < 3000; ++n) {
        longFront += std::string(49, 'x') + "\n";
    }
    const Case cases[] = {
        {"near the start", "a\n\x1A", 0},
        {"behind two pieces", "a\n" + longFront + "\x1A", 2},
    };
    for (const Case &c : cases) {
        const std::string bytes = c.front + "b\nc\n";
        const ReadResult read = reader_.Open(Deck(bytes), true, static_cast<int>(c.front.size()));
        EXPECT_EQ(read.Text, "b\n") << c.name;
        EXPECT_FALSE(read.Wrapped) << c.name;
        // A piece without the mark must leave FrontUnchecked true, or a caller would stop checking
        // too early. With the long front, two calls find nothing and the third reaches the mark.
        for (int check = 0; check < c.checksBeforeTheEnd; ++check) {
            EXPECT_TRUE(reader_.FrontUnchecked()) << c.name << " check " << check;
            reader_.CheckFront(1);
        }
        EXPECT_TRUE(reader_.FrontUnchecked()) << c.name;
        reader_.CheckFront(1);
        EXPECT_FALSE(reader_.FrontUnchecked()) << c.name;

        // From now on the deck ends at the 0x1A: "c" behind it is gone, and
        // the pass from the start stops there again.
        const ReadResult wrapped = reader_.Next();
        EXPECT_TRUE(wrapped.Wrapped) << c.name;
        EXPECT_EQ(wrapped.Text, "a\n") << c.name;
        // The long front holds "a" and 3000 lines of x. "a" has just been read by the wrap, so the
        // loop starts at 1 and reads the other 3000 before the next wrap is due.
        const std::size_t itemsInFront = c.checksBeforeTheEnd > 0 ? 3001 : 1;
        for (std::size_t n = 1; n < itemsInFront; ++n) {
            // ASSERT stops the test at the first wrap that comes too early; otherwise thousands of
            // further reads would fail after it.
            ASSERT_FALSE(reader_.Next().Wrapped) << c.name << " item " << n;
        }
        const ReadResult again = reader_.Next();
        EXPECT_TRUE(again.Wrapped) << c.name;
        EXPECT_EQ(again.Text, "a\n") << c.name;
        reader_.Close();
    }
}

// Searching the front must not disturb the reading position: after "b" the next item is still "c",
// and the later pass goes through the front as usual.
TEST_F(DeckCursor, ACheckedFrontWithoutEndMarkChangesNothing)
{
    EXPECT_EQ(reader_.Open(Deck("a\nb\nc\n"), true, 2).Text, "b\n");
    EXPECT_TRUE(reader_.FrontUnchecked());
    reader_.CheckFront(1000);
    EXPECT_FALSE(reader_.FrontUnchecked());
    EXPECT_EQ(reader_.Next().Text, "c\n");
    const ReadResult wrapped = reader_.Next();
    EXPECT_TRUE(wrapped.Wrapped);
    EXPECT_EQ(wrapped.Text, "a\n");
    EXPECT_EQ(reader_.Next().Text, "b\n");
}

// A front exists only when reading began behind byte 0. Closing drops it, and CheckFront on the
// closed reader must have no effect on the next Open, which again shows "b" behind the mark.
TEST_F(DeckCursor, OnlyAResumeFarIntoTheDeckLeavesAFrontToCheck)
{
    const std::string bytes = "a\n\x1A"
                              "b\n";
    reader_.Open(Deck(bytes), false, 0);
    EXPECT_FALSE(reader_.FrontUnchecked()) << "from the start";
    reader_.Open(Deck(bytes), true, 0);
    EXPECT_FALSE(reader_.FrontUnchecked()) << "resumed at 0";
    reader_.Open(Deck(bytes), true, 3);
    EXPECT_TRUE(reader_.FrontUnchecked()) << "resumed at 3";
    reader_.Close();
    EXPECT_FALSE(reader_.FrontUnchecked()) << "closed";
    reader_.CheckFront(1000);
    EXPECT_EQ(reader_.Open(Deck(bytes), true, 3).Text, "b\n") << "opened again";
}

// Reading begins at byte 0 without a wrap, but CurrentItemOffset gives back the caller's -5
// unchanged. Code that uses this value as a file position has to allow for that.
TEST_F(DeckCursor, ANegativeResumeOffsetReadsFromTheStart)
{
    const ReadResult read = reader_.Open(Deck("a\nb\n"), true, -5);
    EXPECT_EQ(read.Text, "a\n");
    EXPECT_FALSE(read.Wrapped);
    EXPECT_EQ(reader_.CurrentItemOffset(), -5);
    EXPECT_EQ(reader_.Next().Text, "b\n");
}

TEST_F(DeckCursor, BeyondFiveHundredItemsAndAcrossTheReadBuffer)
{
    // 5000 items of 60 bytes (about 300 KB, more than the read buffer), a
    // comment in front of every seventh item, CR LF line ends.
    constexpr int ItemCount = 5000;
    std::string bytes;
    std::vector<std::string> items;
    std::vector<int> entries;
    for (int n = 1; n <= ItemCount; ++n) {
        // Taken before the comment is appended, because the entry offset of an item lies in front
        // of the lines skipped to reach it.
        entries.push_back(static_cast<int>(bytes.size()));
        if (n % 7 == 0) {
            bytes += ";comment\r\n";
        }
        std::string item = "\x81\x75item " + std::to_string(n) + "\x81\x76";
        // The fixed length keeps the lines far below the 999-byte cut, so each stays one item. The
        // expected text ends in LF alone, while the file has CR LF.
        item.resize(57, 'x');
        bytes += item + "\r\n";
        items.push_back(item + "\n");
    }
    ASSERT_GT(bytes.size(), deck::DeckFile::BufferSize);

    ReadResult read = reader_.Open(Deck(bytes), false, 0);
    for (int n = 1; n <= ItemCount; ++n) {
        ASSERT_EQ(read.Text, items[n - 1]) << n;
        ASSERT_EQ(reader_.Index(), n - 1);
        ASSERT_EQ(reader_.CurrentItemOffset(), entries[n - 1]) << n;
        // The read made after the last item is left in read when the loop ends, and is the one
        // that must have wrapped.
        read = reader_.Next();
    }
    EXPECT_TRUE(read.Wrapped);
    EXPECT_EQ(reader_.Count(), ItemCount);

    // The jumps go forwards and backwards over both short and long distances, so an item must be
    // found by its number and not by its nearness to the last read.
    for (int n : {ItemCount, 1, 64, 65, 66, 500, 501, 1024, 4999, 129, 128, 4400}) {
        EXPECT_EQ(reader_.JumpTo(n).Text, items[n - 1]) << n;
        EXPECT_EQ(reader_.CurrentItemOffset(), entries[n - 1]) << n;
    }
    // A hundred steps back from item 1200 end at item 1100. Next must then go forward to number
    // 1101, which is items[1100] because the list counts from 0.
    reader_.JumpTo(1200);
    for (int n = 1199; n >= 1100; --n) {
        ASSERT_EQ(reader_.Previous().Text, items[n - 1]) << n;
        ASSERT_EQ(reader_.CurrentItemOffset(), entries[n - 1]) << n;
    }
    EXPECT_EQ(reader_.Next().Text, items[1100]);
}

TEST_F(DeckCursor, LongLinesEndBehindWhereTheLineEndsWereLastLookedFor)
{
    // 300 lines of 900 to 997 bytes, about 285 KB: the reader looks for line
    // ends a stretch at a time, and many of these lines end in the next one.
    constexpr int ItemCount = 300;
    std::string bytes;
    std::vector<std::string> items;
    for (int n = 0; n < ItemCount; ++n) {
        // At most 900 + 94 letters, three digits and the LF make 998 bytes, just short of the cut,
        // so no line is split into two items.
        std::string item(900 + (n * 37) % 95, static_cast<char>('a' + n % 26));
        item += std::to_string(n) + "\n";
        bytes += item;
        items.push_back(item);
    }
    ASSERT_GT(bytes.size(), deck::DeckFile::BufferSize);

    ReadResult read = reader_.Open(Deck(bytes), false, 0);
    for (int n = 0; n < ItemCount; ++n) {
        ASSERT_EQ(read.Text, items[n]) << n;
        read = reader_.Next();
    }
    EXPECT_TRUE(read.Wrapped);
    for (int n : {ItemCount - 1, 17, 18, 150, 0}) {
        EXPECT_EQ(reader_.JumpTo(n + 1).Text, items[n]) << n;
    }
    // Jump numbers count from 1: item 200 is items[199], and the one before it is items[198].
    reader_.JumpTo(200);
    EXPECT_EQ(reader_.Previous().Text, items[198]);
}

// Short lines are taken a quicker way than the others: every length up to
// past where that way ends, with LF and CR LF, behind blank lines, comments
// and lines that begin with a CR, and the last line without its LF, read
// back as they are.
TEST_F(DeckCursor, LinesOfEveryLengthAroundTheShortOnesAreReadAsTheyAre)
{
    std::string bytes;
    std::vector<std::string> items;
    for (int length = 1; length <= 260; ++length) {
        const std::string item(static_cast<std::size_t>(length),
                               static_cast<char>('a' + length % 26));
        // Both line ends must give the same text, so the same item is expected twice. Its letters
        // are none of the bytes that make a line skipped.
        bytes += item + "\n" + item + "\r\n";
        items.push_back(item + "\n");
        items.push_back(item + "\n");
        if (length % 7 == 0)
            bytes += "\r\n\n; a comment\r\n";
        // A line beginning with CR is not blank unless LF follows directly, so the CR stays in the
        // text and the line is an item.
        if (length % 11 == 0) {
            bytes += "\r" + item + "\n";
            items.push_back("\r" + item + "\n");
        }
    }
    bytes += "last";
    items.push_back("last");

    ReadResult read = reader_.Open(Deck(bytes), false, 0);
    for (std::size_t n = 0; n < items.size(); ++n) {
        ASSERT_EQ(read.Text, items[n]) << n;
        read = reader_.Next();
    }
    EXPECT_TRUE(read.Wrapped);
    EXPECT_EQ(read.Text, items[0]);
}

// The lean is taken from the first lines as they come: where more than the
// first read holds no line that speaks for an encoding, the rest of the
// head still decides it.
TEST_F(DeckCursor, TheLeanIsTakenFromTheWholeHeadWhereItsFrontDoesNotDecide)
{
    std::string ascii;
    while (ascii.size() < 40 * 1024)
        ascii += "; a comment of plain ASCII\n";
    std::string utf8;
    // An ordinary literal takes the execution character set, so this needs a build where that is
    // UTF-8.
    for (int i = 0; i < 40; ++i)
        utf8 += "「東京」\n";
    ASSERT_TRUE(reader_.Open(Deck(ascii + utf8), false, 0).HasItem());
    EXPECT_EQ(reader_.Lean(), deck::DeckEncoding::Utf8);
    ASSERT_TRUE(reader_.Open(Deck(utf8 + ascii), false, 0).HasItem());
    EXPECT_EQ(reader_.Lean(), deck::DeckEncoding::Utf8);
}

// The same answers are expected whether the reader was not yet opened, failed to open or was
// closed. NotOpen differs from EmptyDeck, where the reader is open and AllItemsSeen is true.
TEST_F(DeckCursor, NothingMovesWhileNotOpen)
{
    const auto check = [this](const char *when) {
        EXPECT_FALSE(reader_.IsOpen()) << when;
        for (ReadResult read : {reader_.ReadNextItem(), reader_.First(), reader_.Next(),
                                reader_.Previous(), reader_.JumpTo(1)}) {
            EXPECT_EQ(read.Outcome, ReadOutcome::NotOpen) << when;
            EXPECT_FALSE(read.HasItem()) << when;
        }
        EXPECT_EQ(reader_.Tell(), 0) << when;
        EXPECT_EQ(reader_.Index(), 0) << when;
        EXPECT_FALSE(reader_.AllItemsSeen()) << when;
        EXPECT_FALSE(reader_.CanJumpTo(1)) << when;
    };
    check("never opened");

    EXPECT_EQ(reader_.Open(dir_ / "missing.txt", false, 0).Outcome, ReadOutcome::NotOpen);
    check("missing file");
    // A path that exists but is a directory must fail like a missing file, not count as an empty
    // deck.
    EXPECT_EQ(reader_.Open(dir_.Path(), false, 0).Outcome, ReadOutcome::NotOpen);
    check("directory");

    reader_.Open(Deck("a\nb\n"), false, 0);
    reader_.Next();
    reader_.Next();
    // Makes sure there is state to clear: without the finished pass, the false values after Close
    // would prove nothing.
    ASSERT_TRUE(reader_.AllItemsSeen());
    reader_.Close();
    check("closed");
}

// Open is called without Close first, so it must itself drop the index, the finished pass and the
// size of the earlier deck.
TEST_F(DeckCursor, OpeningAgainStartsOver)
{
    reader_.Open(Deck("a\nb\n"), false, 0);
    reader_.Next();
    reader_.Next();
    ASSERT_TRUE(reader_.AllItemsSeen());
    const auto other = dir_ / "other.txt";
    TempDirectory::Write(other, "x\ny\n");
    const ReadResult read = reader_.Open(other, false, 0);
    EXPECT_EQ(read.Text, "x\n");
    EXPECT_EQ(reader_.Index(), 0);
    EXPECT_FALSE(reader_.AllItemsSeen());
    EXPECT_EQ(reader_.Size(), 4);
}

// Refuses to move the file while told to, as a disk that fails would.
class FailingSeekReader : public DeckReader
{
public:
    // Can be switched in the middle of a test, so a deck can first be read normally and then meet
    // the failure.
    bool failSeeks = false;

protected:
    // While failing, the base class is not called at all, so the file stays where the last read
    // left it. AFailedSeekGoesOnFromWhereTheFileStands relies on that.
    bool SeekTo(std::int64_t offset) override { return !failSeeks && DeckReader::SeekTo(offset); }
};

// After "b" the reader has to return to the start and cannot. The pass is then not taken as
// finished, so AllItemsSeen stays false.
TEST_F(DeckCursor, AFailedRewindIsReported)
{
    FailingSeekReader reader;
    reader.Open(Deck("a\nb\n"), false, 0);
    reader.Next();
    reader.failSeeks = true;
    const ReadResult read = reader.Next();
    EXPECT_EQ(read.Outcome, ReadOutcome::RewindFailed);
    EXPECT_FALSE(read.HasItem());
    EXPECT_FALSE(reader.AllItemsSeen());

    reader.Close();
    // failSeeks is still set. A deck without items reports the failed rewind here, not EmptyDeck.
    EXPECT_EQ(reader.Open(Deck(";only\n"), false, 0).Outcome, ReadOutcome::RewindFailed);
}

// One whole pass comes first, because JumpTo would otherwise be refused before it tried to move
// the file.
TEST_F(DeckCursor, AFailedSeekGoesOnFromWhereTheFileStands)
{
    FailingSeekReader reader;
    reader.Open(Deck("a\nb\nc\nd\ne\n"), false, 0);
    reader.Next();
    reader.Next();
    reader.Next();
    reader.Next();
    reader.Next(); // wraps
    reader.Next();
    reader.Next(); // c, index 2
    reader.failSeeks = true;
    const ReadResult back = reader.Previous();
    // The file still stands behind "c", so the read meant for "b" gives "d", while Index is set to
    // 1 as for a successful step back. The jump to 1 likewise gives "e" at index 0: after a failed
    // seek, Index no longer tells which line is shown.
    EXPECT_EQ(back.Text, "d\n");
    EXPECT_EQ(reader.Index(), 1);
    const ReadResult jump = reader.JumpTo(1);
    EXPECT_EQ(jump.Text, "e\n");
    EXPECT_EQ(reader.Index(), 0);
    const ReadResult first = reader.First();
    // First does not read on from where the file stands, as Previous and JumpTo do: it reports the
    // failure and gives no item.
    EXPECT_EQ(first.Outcome, ReadOutcome::RewindFailed);
}

} // namespace
