// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck/ProgramDirectory.h"

#include <gtest/gtest.h>

namespace {

#if defined(__linux__) || defined(_WIN32)
// Checks that ProgramDirectory gives an absolute path to the folder that holds the running test
// program, so the names below must match the test executable's file name.
TEST(ProgramDirectory, IsTheFolderOfTheRunningProgramFile)
{
#ifdef _WIN32
    const char *programFile = "deck_tests.exe";
#else
    const char *programFile = "deck_tests";
#endif
    const std::filesystem::path directory = deck::ProgramDirectory();
    EXPECT_TRUE(directory.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(directory / programFile));
}
#endif

} // namespace
