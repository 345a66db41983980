#include "deck/ProgramDirectory.h"

#include <gtest/gtest.h>

namespace {

#ifdef __linux__
TEST(ProgramDirectory, IsTheFolderOfTheRunningProgramFile)
{
    const std::filesystem::path directory = deck::ProgramDirectory();
    EXPECT_TRUE(directory.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(directory / "deck_tests"));
}
#endif

} // namespace
