// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/CheckFileName.h"

#include <gtest/gtest.h>

namespace {

// Checks how check file names are built from a date and an extension setting, and how such names
// are recognised again by their first letters. Day fills the std::tm that the naming functions
// take, with years counted from 1900 and months from 0, so 1998, 5, 12 is stored as 98, 4, 12.
std::tm Day(int year, int month, int day)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return t;
}

TEST(CheckFileName, NamesCarryTheDateAndTheChosenExtension)
{
    struct Case
    {
        std::tm day;
        int extension;
        const char *check;
        const char *stripped;
    };
    // Only the last two digits of the year are kept: 2000 gives 00. Extension 7 gives .HPS just as
    // 1 does.
    const Case cases[] = {
        {Day(1998, 5, 12), 0, "CK980512.TXT", "TX980512.TXT"},
        {Day(1998, 5, 12), 1, "CK980512.HPS", "TX980512.HPS"},
        {Day(1998, 5, 12), 7, "CK980512.HPS", "TX980512.HPS"},
        {Day(2000, 1, 1), 0, "CK000101.TXT", "TX000101.TXT"},
        {Day(2026, 12, 31), 0, "CK261231.TXT", "TX261231.TXT"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(deck::CheckFileName(c.day, c.extension), c.check);
        EXPECT_EQ(deck::StrippedFileName(c.day, c.extension), c.stripped);
    }
}

TEST(CheckFileName, RecognisesCheckFilesByTheirFirstTwoLetters)
{
    struct Case
    {
        const char *name;
        bool isCheckFile;
    };
    const Case cases[] = {
        {"CK980101.TXT", true},   {"ck980512.txt", true},  {"cK980512.HPS", true}, {"Ck", true},
        {"checks.txt", false},    {"TX980512.TXT", false}, {"C", false},           {"", false},
        {"\x82\x62K.txt", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(deck::IsCheckFileName(c.name), c.isCheckFile) << c.name;
    }
}

} // namespace
