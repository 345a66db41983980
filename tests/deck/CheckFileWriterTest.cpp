// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/CheckFileWriter.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include <ostream>
#include <string>

namespace {

// tm_wday is left at 0 on purpose: the header takes the weekday from the date.
std::tm At(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// "----- 1998年 05月 12日 (Tue) 14時 05分 09秒 -----", 49 bytes.
const std::string Header19980512At140509 =
    "\x2D\x2D\x2D\x2D\x2D\x20\x31\x39\x39\x38\x94\x4E\x20\x30\x35\x8C\x8E\x20\x31\x32\x93\xFA\x20"
    "\x28\x54\x75\x65\x29\x20\x31\x34\x8E\x9E\x20\x30\x35\x95\xAA\x20\x30\x39\x95\x62\x20\x2D\x2D"
    "\x2D\x2D\x2D";
// The header's own CR, its LF as CR LF, and the added LF as CR LF.
const std::string HeaderEnd = "\x0D\x0D\x0A\x0D\x0A";

// 東京は日本の「首都」である。 and its LF: 28 bytes and 0A.
const std::string Item = "\x93\x8C\x8B\x9E\x82\xCD\x93\xFA\x96\x7B\x82\xCC\x81\x75\x8E\xF1\x93\x73"
                         "\x81\x76\x82\xC5\x82\xA0\x82\xE9\x81\x42\x0A";
// 東京は日本の首都である。 and its LF.
const std::string ItemWithoutBrackets =
    "\x93\x8C\x8B\x9E\x82\xCD\x93\xFA\x96\x7B\x82\xCC\x8E\xF1\x93\x73\x82\xC5\x82\xA0\x82\xE9"
    "\x81\x42\x0A";
// The item on disk: its LF as CR LF, then the added LF as CR LF.
const std::string ItemRecord = Item.substr(0, 28) + "\x0D\x0A\x0D\x0A";
const std::string StrippedRecord = ItemWithoutBrackets.substr(0, 24) + "\x0D\x0A\x0D\x0A";

const deck::CheckFileOptions Plain{.Extension = 0, .DispMode = 0, .Strip = 0};
const deck::CheckFileOptions Stripping{.Extension = 0, .DispMode = 0, .Strip = 1};

#ifndef _WIN32
// Limits the size of the files this process writes, for as long as it lives.
// Writing past the limit then fails with EFBIG (SIGXFSZ is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

class CheckFileWriterTest : public testing::Test
{
protected:
    deck::CheckFileWriter NewWriter()
    {
        return deck::CheckFileWriter(dir.Path(), [this] { return now; });
    }

    TempDirectory dir;
    std::tm now = At(1998, 5, 12, 14, 5, 9);
};

TEST_F(CheckFileWriterTest, FirstPressWritesTheRunHeaderThenTheItem)
{
    deck::CheckFileWriter writer = NewWriter();
    EXPECT_FALSE(writer.HeaderWritten());

    writer.AppendItem(Item, ItemWithoutBrackets, Plain);

    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + ItemRecord);
    EXPECT_FALSE(std::filesystem::exists(dir / "TX980512.TXT"));
    EXPECT_TRUE(writer.HeaderWritten());
}

TEST_F(CheckFileWriterTest, SecondPressAppendsOnlyTheItem)
{
    deck::CheckFileWriter writer = NewWriter();
    writer.AppendItem(Item, ItemWithoutBrackets, Plain);
    now = At(1998, 5, 12, 14, 6, 0);
    writer.AppendItem("B\n", "B\n", Plain);

    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + ItemRecord + "B\r\n\r\n");
}

TEST_F(CheckFileWriterTest, SecondRunOnTheSameDayAddsItsOwnHeader)
{
    NewWriter().AppendItem(Item, ItemWithoutBrackets, Plain);
    now = At(1998, 5, 12, 20, 30, 0);
    NewWriter().AppendItem("B\n", "B\n", Plain);

    // "----- 1998年 05月 12日 (Tue) 20時 30分 00秒 -----"
    const std::string secondHeader = "----- 1998\x94\x4E 05\x8C\x8E 12\x93\xFA (Tue) 20\x8E\x9E 30"
                                     "\x95\xAA 00\x95\x62 -----";
    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"), Header19980512At140509 + HeaderEnd +
                                                             ItemRecord + secondHeader + HeaderEnd +
                                                             "B\r\n\r\n");
}

TEST_F(CheckFileWriterTest, AfterMidnightTheNextDaysFileGetsNoHeader)
{
    deck::CheckFileWriter writer = NewWriter();
    now = At(1998, 5, 12, 23, 59, 59);
    writer.AppendItem(Item, ItemWithoutBrackets, Plain);
    now = At(1998, 5, 13, 0, 0, 1);
    writer.AppendItem("B\n", "B\n", Plain);

    EXPECT_EQ(TempDirectory::Read(dir / "CK980513.TXT"), "B\r\n\r\n");
}

TEST_F(CheckFileWriterTest, SwitchingTheExtensionStartsAFileWithoutHeader)
{
    deck::CheckFileWriter writer = NewWriter();
    writer.AppendItem(Item, ItemWithoutBrackets, Plain);
    writer.AppendItem("B\n", "B\n", {.Extension = 1, .DispMode = 0, .Strip = 1});

    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.HPS"), "B\r\n\r\n");
    EXPECT_EQ(TempDirectory::Read(dir / "TX980512.HPS"), "B\r\n\r\n");
    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + ItemRecord);
}

TEST_F(CheckFileWriterTest, CheckFileThatCannotBeOpenedGetsItsHeaderOnTheNextPress)
{
    // A directory where the check file should be: opening it for appending fails.
    std::filesystem::create_directory(dir / "CK980512.TXT");
    deck::CheckFileWriter writer = NewWriter();
    EXPECT_EQ(writer.AppendItem(Item, ItemWithoutBrackets, Stripping), dir / "CK980512.TXT");

    EXPECT_FALSE(writer.HeaderWritten());
    EXPECT_FALSE(std::filesystem::exists(dir / "TX980512.TXT"));

    std::filesystem::remove(dir / "CK980512.TXT");
    EXPECT_EQ(writer.AppendItem(Item, ItemWithoutBrackets, Plain), std::nullopt);
    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + ItemRecord);
}

TEST_F(CheckFileWriterTest, DirectoryThatCannotExistGetsNothing)
{
    TempDirectory::Write(dir / "plain-file", "x");
    deck::CheckFileWriter writer(dir / "plain-file" / "sub", [this] { return now; });
    EXPECT_EQ(writer.AppendItem(Item, ItemWithoutBrackets, Stripping),
              dir / "plain-file" / "sub" / "CK980512.TXT");

    EXPECT_FALSE(writer.HeaderWritten());
    EXPECT_FALSE(std::filesystem::exists(dir / "plain-file" / "sub"));
}

TEST_F(CheckFileWriterTest, StrippedFileThatCannotBeOpenedLeavesTheCheckFileWritten)
{
    std::filesystem::create_directory(dir / "TX980512.TXT");
    deck::CheckFileWriter writer = NewWriter();
    EXPECT_EQ(writer.AppendItem(Item, ItemWithoutBrackets, Stripping), dir / "TX980512.TXT");

    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + ItemRecord);
    EXPECT_TRUE(writer.HeaderWritten());
}

#ifndef _WIN32
// A full disk, by the system's own means: a device that is always full and
// a limit on the size of the files this process writes.
TEST_F(CheckFileWriterTest, FullDiskIsReportedAndNoHeaderIsNoted)
{
    // Every write to /dev/full fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", dir / "CK980512.TXT");
    deck::CheckFileWriter writer = NewWriter();

    EXPECT_EQ(writer.AppendItem(Item, ItemWithoutBrackets, Stripping), dir / "CK980512.TXT");
    EXPECT_FALSE(writer.HeaderWritten());
    EXPECT_FALSE(std::filesystem::exists(dir / "TX980512.TXT"));
}

TEST_F(CheckFileWriterTest, RecordThatGoesInOnlyPartlyIsCutOffAgain)
{
    deck::CheckFileWriter writer = NewWriter();
    ASSERT_EQ(writer.AppendItem(Item, ItemWithoutBrackets, Plain), std::nullopt);
    const std::string before = TempDirectory::Read(dir / "CK980512.TXT");

    // Room for ten more bytes only: the system takes the first ten bytes of
    // the record and refuses the rest, as a disk that fills up does.
    const std::string longItem(300, 'A');
    {
        const FileSizeLimit limit(before.size() + 10);
        EXPECT_EQ(writer.AppendItem(longItem + "\n", longItem + "\n", Plain), dir / "CK980512.TXT");
    }
    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"), before);

    ASSERT_EQ(writer.AppendItem("B\n", "B\n", Plain), std::nullopt);
    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"), before + "B\r\n\r\n");
}
#endif

struct StripCase
{
    int dispMode;
    int strip;
    bool stripped;
};

class CheckFileWriterStrip : public CheckFileWriterTest,
                             public testing::WithParamInterface<StripCase>
{};

TEST_P(CheckFileWriterStrip, StrippedFileOnlyWhenMaskedAndAskedFor)
{
    const StripCase &c = GetParam();
    const deck::CheckFileOptions options{.Extension = 0, .DispMode = c.dispMode, .Strip = c.strip};
    deck::CheckFileWriter writer = NewWriter();
    writer.AppendItem(Item, ItemWithoutBrackets, options);
    writer.AppendItem("B\n", "B\n", options);

    // The check file is the same in every case; only it ever gets a header.
    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + ItemRecord + "B\r\n\r\n");
    EXPECT_EQ(std::filesystem::exists(dir / "TX980512.TXT"), c.stripped);
    if (c.stripped) {
        EXPECT_EQ(TempDirectory::Read(dir / "TX980512.TXT"), StrippedRecord + "B\r\n\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, CheckFileWriterStrip,
                         testing::Values(StripCase{0, 0, false}, StripCase{0, 1, true},
                                         StripCase{1, 1, false}, StripCase{1, 0, false},
                                         StripCase{0, 2, false}, StripCase{-1, 1, false}));

struct RecordCase
{
    const char *name;
    std::string raw;
    std::string stored;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const RecordCase &c, std::ostream *out)
{
    *out << c.name;
}

class CheckFileWriterRecord : public CheckFileWriterTest,
                              public testing::WithParamInterface<RecordCase>
{};

TEST_P(CheckFileWriterRecord, StoresEveryLineFeedAsCrLf)
{
    const RecordCase &c = GetParam();
    deck::CheckFileWriter writer = NewWriter();
    writer.AppendItem(c.raw, c.raw, Stripping);

    EXPECT_EQ(TempDirectory::Read(dir / "CK980512.TXT"),
              Header19980512At140509 + HeaderEnd + c.stored);
    EXPECT_EQ(TempDirectory::Read(dir / "TX980512.TXT"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Items, CheckFileWriterRecord,
    testing::Values(
        // The last line of a deck without a line end, or a cut long line.
        RecordCase{"WithoutLineFeed", "ABC", "ABC\x0D\x0A"},
        RecordCase{"LoneCrStaysAsItIs",
                   "A\x0D"
                   "B\x0A",
                   "A\x0D"
                   "B\x0D\x0A\x0D\x0A"},
        RecordCase{"LineFeedInside",
                   "A\x0A"
                   "B\x0A",
                   "A\x0D\x0A"
                   "B\x0D\x0A\x0D\x0A"},
        // Written up to its first zero byte.
        RecordCase{"StopsAtAZeroByte", std::string("AB\0CD\n", 6), "AB\x0D\x0A"},
        RecordCase{"Empty", "", "\x0D\x0A"}),
    [](const testing::TestParamInfo<RecordCase> &info) { return std::string(info.param.name); });

TEST_F(CheckFileWriterTest, WeekdayIsEnglishAndTakenFromTheDate)
{
    struct Case
    {
        std::tm day;
        const char *file;
        const char *weekday;
    };
    const Case cases[] = {
        {At(1998, 5, 10, 0, 0, 0), "CK980510.TXT", "(Sun)"},
        {At(1998, 5, 11, 0, 0, 0), "CK980511.TXT", "(Mon)"},
        {At(1998, 5, 12, 0, 0, 0), "CK980512.TXT", "(Tue)"},
        {At(1998, 5, 13, 0, 0, 0), "CK980513.TXT", "(Wed)"},
        {At(1998, 5, 14, 0, 0, 0), "CK980514.TXT", "(Thu)"},
        {At(1998, 5, 15, 0, 0, 0), "CK980515.TXT", "(Fri)"},
        {At(1998, 5, 16, 0, 0, 0), "CK980516.TXT", "(Sat)"},
        {At(2000, 2, 29, 0, 0, 0), "CK000229.TXT", "(Tue)"},
        {At(2100, 3, 1, 0, 0, 0), "CK000301.TXT", "(Mon)"},
    };
    for (const Case &c : cases) {
        now = c.day;
        NewWriter().AppendItem("B\n", "B\n", Plain);
        const std::string written = TempDirectory::Read(dir / c.file);
        // "----- 1998年 05月 10日 " is 23 bytes; the header is always 49.
        ASSERT_EQ(written.size(), 49u + HeaderEnd.size() + 5u) << c.file;
        EXPECT_EQ(written.substr(23, 5), c.weekday) << c.file;
    }
}

} // namespace
