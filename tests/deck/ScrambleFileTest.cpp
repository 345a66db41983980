#include "deck/ScrambleFile.h"
#include "deck/ScrambleGenerator.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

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
    // Counts around the eight lanes, called one after another so that every
    // call has to start where the one before stopped.
    const std::size_t counts[] = {0, 1, 7, 8, 9, 16, 512, 3, 100};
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
    // Bytes 512 to 527 (the second block) show draws 513 to 528, not a
    // generator seeded again for the block.
    ASSERT_EQ(Scramble(std::string(530, '\0'), std::string("\x00\x01", 2)), ScrambleResult::Done);
    const std::string written = TempDirectory::Read(output);
    ASSERT_EQ(written.size(), 530u);
    EXPECT_EQ(written.substr(0, 16), std::string("\1\1\0\0\0\0\0\0\0\0\1\1\1\0\0\1", 16));
    EXPECT_EQ(written.substr(512, 16), std::string("\1\1\1\0\0\0\0\1\0\0\0\0\1\1\0\1", 16));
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
    std::filesystem::create_symlink(input, dir / "soft.lzh");
    const std::filesystem::path spellings[] = {
        input,
        dir.Path() / "." / "words.lzh",
        dir / "hard.lzh",
        dir / "soft.lzh",
    };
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

TEST(Scrambler, EmptyKeyLeavesTheBytesAlone)
{
    std::string bytes = "archive";
    deck::Scrambler(std::string_view()).Apply(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, "archive");
}

} // namespace
