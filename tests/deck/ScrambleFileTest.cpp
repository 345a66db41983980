// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ScrambleFile.h"
#include "deck/ScrambleGenerator.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using deck::ScrambleResult;

TEST(ScrambleGenerator, FollowsTheRecurrence)
{
    struct Case
    {
        std::uint32_t seed;
        std::vector<std::uint32_t> draws;
    };
    // Worked out by hand from state * 214013 + 2531011, bits 16 to 30.
    const Case cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {deck::ScrambleSeed, {9197, 9799, 4316, 15138, 364, 5548, 16446, 29826}},
    };
    for (const Case &c : cases) {
        deck::ScrambleGenerator generator(c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(generator.Next(), c.draws[i]) << c.seed << " draw " << i;
        }
    }
}

TEST(ScrambleGenerator, FillDrawsWhatNextDraws)
{
    // Counts around the generator's 32 lanes and around the scrambler's
    // batches of draws, called one after another so that every call has to
    // start where the one before stopped.
    const std::size_t counts[] = {0, 1, 31, 32, 33, 64, 512, 3, 100, 2048, 2049, 65};
    deck::ScrambleGenerator one(deck::ScrambleSeed);
    deck::ScrambleGenerator many(deck::ScrambleSeed);
    for (const std::size_t count : counts) {
        std::vector<std::uint16_t> draws(count);
        many.Fill(draws.data(), count);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(draws[i], one.Next()) << "count " << count << " draw " << i;
        }
    }
    EXPECT_EQ(many.Next(), one.Next());
}

class ScrambleFileTest : public testing::Test
{
protected:
    ScrambleResult Scramble(const std::string &bytes, const std::string &key)
    {
        TempDirectory::Write(input, bytes);
        return deck::ScrambleFile(input, output, key);
    }

    TempDirectory dir;
    std::filesystem::path input = dir / "words.lzh";
    std::filesystem::path output = dir / "words.akf";
};

TEST_F(ScrambleFileTest, CombinesEveryByteWithTheKeyByteTheGeneratorPicks)
{
    // Draws 9197, 9799, 4316, … mod 3 pick z z x y y x x x from "xyz".
    ASSERT_EQ(Scramble("ABCDEFGH", "xyz"), ScrambleResult::Done);
    EXPECT_EQ(TempDirectory::Read(output), "\x3B\x3B\x39\x3C\x3C\x3F\x3F\x30");
}

TEST_F(ScrambleFileTest, GeneratorRunsOnAcrossBlocks)
{
    // With the key 00 01 every output byte of zeros is the parity of its draw.
    // The file is read in blocks of 256 KiB: the bytes behind the first block
    // show the draws that follow on, not a generator seeded again.
    const std::size_t size = 256 * 1024 + 530;
    ASSERT_EQ(Scramble(std::string(size, '\0'), std::string("\x00\x01", 2)), ScrambleResult::Done);
    const std::string written = TempDirectory::Read(output);
    ASSERT_EQ(written.size(), size);
    EXPECT_EQ(written.substr(0, 16), std::string("\1\1\0\0\0\0\0\0\0\0\1\1\1\0\0\1", 16));
    deck::ScrambleGenerator generator(deck::ScrambleSeed);
    for (std::size_t i = 0; i < size; ++i) {
        ASSERT_EQ(written[i], static_cast<char>(generator.Next() & 1)) << "byte " << i;
    }
}

TEST_F(ScrambleFileTest, ScramblingTwiceGivesTheInputBack)
{
    struct Case
    {
        const char *name;
        std::size_t size;
        std::string key;
    };
    const Case cases[] = {
        {"short", 7, "pass"},
        {"one block", 512, "pass"},
        {"blocks and a bit", 512 * 3 + 17, "\x83\x70\x83\x58"}, // パス
        {"long key", 1000, std::string(51, 'k') + std::string(30, '\xFC')},
        {"read blocks and a bit", 2 * 256 * 1024 + 17, "pass"},
    };
    for (const Case &c : cases) {
        std::string original(c.size, '\0');
        for (std::size_t i = 0; i < c.size; ++i) {
            original[i] = static_cast<char>(i * 37 + 11);
        }
        ASSERT_EQ(Scramble(original, c.key), ScrambleResult::Done) << c.name;
        const std::string scrambled = TempDirectory::Read(output);
        EXPECT_NE(scrambled, original) << c.name;
        ASSERT_EQ(deck::ScrambleFile(output, dir / "back.lzh", c.key), ScrambleResult::Done);
        EXPECT_EQ(TempDirectory::Read(dir / "back.lzh"), original) << c.name;
    }
}

// FNV-1a, 64 bits: a short fingerprint of a longer output.
std::uint64_t Fingerprint(const std::string &bytes)
{
    std::uint64_t hash = 14695981039346656037u;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    }
    return hash;
}

TEST_F(ScrambleFileTest, FirstFourKiBMatchTheFixedVector)
{
    // Recorded from the one-draw-at-a-time generator: any faster form must
    // write these files byte for byte.
    struct Case
    {
        const char *name;
        std::string key;
        std::string first16;
        std::uint64_t fingerprint;
    };
    const Case cases[] = {
        {"eight bytes", "password",
         "\x64\x54\x22\x09\xE8\xB3\x9B\x7D\x41\x2F\x19\xC3\xB4\x9B\x66\x45", 0xf357f38e6fba23c1u},
        {"three bytes", "xyz", "\x71\x49\x2F\x02\xE6\xBD\x91\x76\x4A\x20\x07\xD8\xBE\x94\x68\x4C",
         0xe37c867df93e2d45u},
        {"81 bytes", std::string(51, 'k') + std::string(30, '\xFC'),
         "\x60\xCC\x3E\x86\xF4\xAF\x82\x65\xCF\xA4\x16\xC9\xAC\x10\x7A\x5D", 0xb9c8cf88c26725c9u},
        {"Shift-JIS", "\x83\x70\x83\x58", // パス
         "\x7B\x68\xD6\xF9\x1C\x47\x6A\x8D\xB0\xDB\x25\xD2\x9F\x6F\x92\x6E", 0xdceee29d977d0318u},
    };
    std::string original(4096, '\0');
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<char>(i * 37 + 11);
    }
    for (const Case &c : cases) {
        ASSERT_EQ(Scramble(original, c.key), ScrambleResult::Done) << c.name;
        const std::string written = TempDirectory::Read(output);
        ASSERT_EQ(written.size(), original.size()) << c.name;
        EXPECT_EQ(written.substr(0, 16), c.first16) << c.name;
        EXPECT_EQ(Fingerprint(written), c.fingerprint) << c.name;
    }
}

TEST_F(ScrambleFileTest, OneByteKeyCombinesEveryByteWithIt)
{
    ASSERT_EQ(Scramble(std::string("\x00\x01\x7F\xFF\x20", 5), "\x5A"), ScrambleResult::Done);
    EXPECT_EQ(TempDirectory::Read(output), "\x5A\x5B\x25\xA5\x7A");
}

TEST_F(ScrambleFileTest, EmptyInputGivesEmptyOutput)
{
    ASSERT_EQ(Scramble("", "key"), ScrambleResult::Done);
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
}

TEST_F(ScrambleFileTest, ExistingOutputIsReplaced)
{
    TempDirectory::Write(output, "an older and much longer file");
    ASSERT_EQ(Scramble("\x10\x20", "\x01"), ScrambleResult::Done);
    EXPECT_EQ(TempDirectory::Read(output), "\x11\x21");
}

TEST_F(ScrambleFileTest, RefusesToWriteOverItsOwnInput)
{
    TempDirectory::Write(input, "archive");
    std::filesystem::create_hard_link(input, dir / "hard.lzh");
    std::vector<std::filesystem::path> spellings = {
        input,
        dir.Path() / "." / "words.lzh",
        dir / "hard.lzh",
    };
#ifdef _WIN32
    // Names are compared without regard to case; both separators work.
    spellings.push_back(dir / "WORDS.Lzh");
    std::wstring backslashes = input.generic_wstring();
    std::replace(backslashes.begin(), backslashes.end(), L'/', L'\\');
    spellings.push_back(backslashes);
    // A trailing dot is dropped from a name.
    spellings.push_back(dir / "words.lzh.");
#else
    std::filesystem::create_symlink(input, dir / "soft.lzh");
    spellings.push_back(dir / "soft.lzh");
#endif
    for (const std::filesystem::path &same : spellings) {
        EXPECT_EQ(deck::ScrambleFile(input, same, "key"), ScrambleResult::NotOpened) << same;
        EXPECT_EQ(TempDirectory::Read(input), "archive") << same;
    }
}

TEST_F(ScrambleFileTest, EmptyKeyIsRefusedBeforeAnythingIsOpened)
{
    TempDirectory::Write(output, "keep");
    EXPECT_EQ(Scramble("archive", ""), ScrambleResult::NotOpened);
    EXPECT_EQ(TempDirectory::Read(output), "keep");
}

TEST_F(ScrambleFileTest, FilesThatCannotBeOpened)
{
    struct Case
    {
        const char *name;
        std::filesystem::path input;
        std::filesystem::path output;
    };
    TempDirectory::Write(dir / "present.lzh", "archive");
    std::filesystem::create_directory(dir / "folder.lzh");
    const Case cases[] = {
        {"missing input", dir / "missing.lzh", dir / "out.akf"},
        {"input is a folder", dir / "folder.lzh", dir / "out.akf"},
        {"output in a missing folder", dir / "present.lzh", dir / "missing" / "out.akf"},
        {"output is a folder", dir / "present.lzh", dir / "folder.lzh"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(deck::ScrambleFile(c.input, c.output, "key"), ScrambleResult::NotOpened)
            << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out.akf"));
}

#ifdef __linux__
TEST_F(ScrambleFileTest, WriteFailureIsReportedEvenWhenItShowsOnlyAtClose)
{
    // Seven bytes stay in the stream's buffer until the file is closed;
    // /dev/full refuses them then.
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    TempDirectory::Write(input, "archive");
    EXPECT_EQ(deck::ScrambleFile(input, "/dev/full", "key"), ScrambleResult::IoFailed);
}

TEST_F(ScrambleFileTest, ReadFailureIsNoEndOfFile)
{
    // Reading this process's memory from address 0 fails at once.
    EXPECT_EQ(deck::ScrambleFile("/proc/self/mem", output, "key"), ScrambleResult::IoFailed);
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
}
#endif

} // namespace

namespace {

TEST_F(ScrambleFileTest, ScramblerInPiecesWritesWhatScrambleFileWrites)
{
    std::string original(5000, '\0');
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<char>(i * 13 + 7);
    }
    const std::string key = "\x83\x70\x83\x58word";
    ASSERT_EQ(Scramble(original, key), ScrambleResult::Done);

    // Pieces smaller and larger than the scrambler's own 512 draws at once.
    const std::size_t pieces[] = {1, 511, 2, 1024, 700, 0, 1762, 1000};
    deck::Scrambler scrambler(key);
    std::string inPieces = original;
    std::size_t at = 0;
    for (const std::size_t piece : pieces) {
        const std::size_t count = std::min(piece, inPieces.size() - at);
        scrambler.Apply(inPieces.data() + at, count);
        at += count;
    }
    ASSERT_EQ(at, inPieces.size());
    EXPECT_EQ(inPieces, TempDirectory::Read(output));
}

// Keys of every length up to 32 take a shortcut where the processor has
// vector look-ups; they, and longer keys, give what one draw after another
// picks from the key.
TEST(Scrambler, EveryKeyLengthPicksTheKeyByteOfEachDraw)
{
    std::string original(3000, '\0');
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<char>(i * 31 + 5);
    }
    for (std::size_t length = 1; length <= 40; ++length) {
        std::string key(length, '\0');
        for (std::size_t i = 0; i < length; ++i) {
            key[i] = static_cast<char>(0x80 + i * 7);
        }
        deck::ScrambleGenerator generator(deck::ScrambleSeed);
        std::string expected = original;
        for (char &byte : expected) {
            byte = static_cast<char>(byte ^ key[generator.Next() % length]);
        }
        // Uneven pieces: the shortcut's blocks of 32 bytes and the rest.
        deck::Scrambler scrambler(key);
        std::string scrambled = original;
        for (std::size_t at = 0, piece = 1; at < scrambled.size(); at += piece, piece += 45) {
            scrambler.Apply(scrambled.data() + at, std::min(piece, scrambled.size() - at));
        }
        ASSERT_EQ(scrambled, expected) << "key of " << length << " bytes";
    }
}

TEST(Scrambler, EmptyKeyLeavesTheBytesAlone)
{
    std::string bytes = "archive";
    deck::Scrambler(std::string_view()).Apply(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, "archive");
}

} // namespace
