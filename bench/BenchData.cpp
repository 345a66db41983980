#include "BenchData.h"

#include <cstdlib>

std::filesystem::path BenchDataFile(const char *name)
{
    const char *folder = std::getenv("ANKIFUDA_BENCH_DATA");
    return std::filesystem::path(folder != nullptr ? folder : ".") / name;
}
