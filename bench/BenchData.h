#pragma once

#include <filesystem>

// The folder of the generated benchmark data, named by ANKIFUDA_BENCH_DATA
// (scripts/bench sets it); the working directory when unset.
std::filesystem::path BenchDataFile(const char *name);
