// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/RegularFile.h"
#include "deck/DeckReader.h"

#include "support/SpecialFiles.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using deck::DeckReader;
using deck::ReadOutcome;

class NotARegularFile : public ::testing::TestWithParam<SpecialKind>
{
protected:
    TempDirectory dir_;
};

// Opening must come back at once: a FIFO opened for reading would wait for a
// writer that never comes.
TEST_P(NotARegularFile, IsRefusedLikeAMissingDeck)
{
    const std::filesystem::path path = MakeSpecialFile(GetParam(), dir_.Path(), "deck.txt");
    if (path.empty())
        GTEST_SKIP() << "no " << NameOf(GetParam()) << " on this system";

    EXPECT_FALSE(deck::IsRegularFile(path));
    DeckReader reader;
    const auto &read = reader.Open(path, false, 0);
    EXPECT_EQ(read.Outcome, ReadOutcome::NotOpen);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile, ::testing::ValuesIn(SpecialKinds()),
                         [](const auto &info) {
                             std::string name = NameOf(info.param);
                             for (char &c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

TEST(RegularFile, AFileOrALinkToOneIsRead)
{
    TempDirectory dir;
    TempDirectory::Write(dir / "deck.txt", "a\nb\n");
    std::vector<std::string> names{"deck.txt"};
#ifndef _WIN32 // links there need a privilege
    std::filesystem::create_symlink(dir / "deck.txt", dir / "link.txt");
    names.push_back("link.txt");
#endif
    for (const std::string &name : names) {
        DeckReader reader;
        EXPECT_EQ(reader.Open(dir / name, false, 0).Text, "a\n") << name;
        EXPECT_EQ(reader.Size(), 4) << name;
        EXPECT_EQ(reader.Next().Text, "b\n") << name;
    }
}

// The program keeps its deck open from one move to the next, while the
// learner's editor saves the deck and the delete dialog deletes it: neither
// waits for the program to let go. An editor that saves by putting a new file
// in the deck's place first moves the old one aside (Windows refuses to put a
// file in place of one that is open, whatever it shares). The open file reads
// on as it was.
TEST(RegularFile, AnOpenDeckCanBeMovedAsideReplacedAndDeleted)
{
    TempDirectory dir;
    const auto deckPath = dir / "deck.txt";
    TempDirectory::Write(deckPath, "old\n");
    TempDirectory::Write(dir / "saved.txt", "new\n");
    deck::RegularFile file;
    ASSERT_TRUE(file.Open(deckPath));

    std::error_code error;
    std::filesystem::rename(deckPath, dir / "deck.txt~", error);
    EXPECT_FALSE(error) << error.message();
    std::filesystem::rename(dir / "saved.txt", deckPath, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(TempDirectory::Read(deckPath), "new\n");
    char bytes[4] = {};
    EXPECT_EQ(file.Read(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), "old\n");

    ASSERT_TRUE(file.Open(deckPath));
    EXPECT_TRUE(std::filesystem::remove(deckPath, error)) << error.message();
    file.Close();
    EXPECT_FALSE(std::filesystem::exists(deckPath));
}

// Offsets and sizes past 2 and 4 GiB, as 64-bit numbers all the way to the
// system: a mark written past 4 GiB is read back there, and the offset cut
// to 32 bits reads the zeros of the sparse part instead.
TEST(RegularFile, ReadsAtOffsetsPastFourGibibytes)
{
    TempDirectory dir;
    const auto path = dir / "large.bin";
    const std::int64_t markAt = (std::int64_t{1} << 32) + 7;
    TempDirectory::Write(path, "");
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(markAt)); // sparse
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << "mark";
    }

    deck::RegularFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.Size(), markAt + 4);
    char bytes[8] = {};
    ASSERT_TRUE(file.Seek(markAt));
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 4);
    EXPECT_EQ(std::string(bytes, 4), "mark");
    ASSERT_TRUE(file.Seek(7));
    EXPECT_EQ(file.Read(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), std::string(4, '\0'));
    ASSERT_TRUE(file.Seek((std::int64_t{1} << 31) + 1));
    EXPECT_EQ(file.Read(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), std::string(4, '\0'));
}

#ifndef _WIN32
// The deck's name switches between a regular file and a FIFO while it is
// opened again and again: whatever the name stands for at the moment of
// opening, the open returns, and only ever with the regular file.
TEST(RegularFile, ASwapForAFifoWhileOpeningNeverBlocks)
{
    TempDirectory dir;
    const auto deckPath = dir / "deck.txt";
    const auto regular = dir / "regular";
    const auto fifo = MakeSpecialFile(SpecialKind::Fifo, dir.Path(), "fifo");
    ASSERT_FALSE(fifo.empty());
    TempDirectory::Write(regular, "a\n");
    TempDirectory::Write(deckPath, "a\n");

    constexpr int Swaps = 20000;
    std::atomic<int> swaps = 0;
    std::thread swapper([&] {
        const auto staged = dir / "staged";
        for (bool toFifo = true; swaps < Swaps; toFifo = !toFifo) {
            std::error_code error;
            std::filesystem::create_hard_link(toFifo ? fifo : regular, staged, error);
            std::filesystem::rename(staged, deckPath, error);
            ++swaps;
        }
    });
    int opened = 0;
    while (swaps < Swaps) {
        deck::RegularFile file;
        if (file.Open(deckPath)) {
            ++opened;
            char byte = 0;
            EXPECT_EQ(file.Read(&byte, 1), 1);
            EXPECT_EQ(byte, 'a');
        }
    }
    swapper.join();
    EXPECT_GT(opened, 0);
}
#endif

#ifndef _WIN32 // FIFOs and the kernel's messages are POSIX's
// Whether a read would wait, told without reading. The stand-in for a file
// whose reads wait for data is a FIFO whose writer is there but writes
// nothing yet.
TEST(RegularFile, AReadThatWouldWaitIsToldApart)
{
    TempDirectory dir;
    const auto fifo = MakeSpecialFile(SpecialKind::Fifo, dir.Path(), "fifo");
    ASSERT_FALSE(fifo.empty());
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_TRUE(deck::ReadWouldWait(reader)) << "a writer that writes nothing yet";
    ASSERT_EQ(::write(writer, "a", 1), 1);
    EXPECT_FALSE(deck::ReadWouldWait(reader)) << "a byte to read";
    char byte = 0;
    ASSERT_EQ(::read(reader, &byte, 1), 1);
    ::close(writer);
    EXPECT_FALSE(deck::ReadWouldWait(reader)) << "the writer gone: the end, at once";
    ::close(reader);

    TempDirectory::Write(dir / "deck.txt", "a\n");
    const int file = ::open((dir / "deck.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    EXPECT_FALSE(deck::ReadWouldWait(file)) << "a file on disk";
    ::close(file);
}

// The kernel's messages (readable by root) look like a regular file, but a
// read waits until the kernel says something, and a read takes what it says
// from the system's log. Opening it as a deck returns at once, says why it
// is refused, and leaves the messages pending for the log's own reader.
TEST(RegularFile, TheKernelsMessagesAreRefusedWithoutWaiting)
{
    const std::filesystem::path kmsg = "/proc/kmsg";
    const int probe = ::open(kmsg.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        GTEST_SKIP() << "/proc/kmsg cannot be read here (not root?)";
    // A line of our own makes sure that something is pending.
    if (const int log = ::open("/dev/kmsg", O_WRONLY | O_CLOEXEC); log >= 0) {
        const std::string line = "<7>RegularFile test: a message pending\n";
        EXPECT_EQ(::write(log, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ::close(log);
    }
    const bool pendingBefore = !deck::ReadWouldWait(probe);

    DeckReader reader;
    EXPECT_EQ(reader.Open(kmsg, false, 0).Outcome, ReadOutcome::WouldWait);
    EXPECT_FALSE(reader.IsOpen());
    deck::RegularFile file;
    EXPECT_FALSE(file.Open(kmsg));
    EXPECT_TRUE(file.RefusedAsWaiting());
    EXPECT_EQ(!deck::ReadWouldWait(probe), pendingBefore) << "nothing was read";
    ::close(probe);
    // The next open starts afresh.
    TempDirectory dir;
    TempDirectory::Write(dir / "deck.txt", "a\n");
    EXPECT_TRUE(file.Open(dir / "deck.txt"));
    EXPECT_FALSE(file.RefusedAsWaiting());
}

#ifdef __linux__
// Any file of the kernel's own file systems is refused, also one whose data
// is there at once.
class KernelFile : public ::testing::TestWithParam<const char *>
{};

TEST_P(KernelFile, IsRefusedWhateverItHolds)
{
    const std::filesystem::path path = GetParam();
    const int probe = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        GTEST_SKIP() << path << " cannot be read here";
    EXPECT_TRUE(deck::OnTheKernelsFileSystem(probe));
    ::close(probe);

    DeckReader reader;
    EXPECT_EQ(reader.Open(path, false, 0).Outcome, ReadOutcome::WouldWait);
    EXPECT_FALSE(reader.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(RegularFile, KernelFile,
                         ::testing::Values("/proc/self/status", "/proc/version",
                                           "/sys/devices/system/cpu/online"));

TEST(RegularFile, AFileOnDiskIsNoKernelFile)
{
    TempDirectory dir;
    TempDirectory::Write(dir / "deck.txt", "a\n");
    const int file = ::open((dir / "deck.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    EXPECT_FALSE(deck::OnTheKernelsFileSystem(file));
    ::close(file);
}
#endif
#endif

} // namespace
