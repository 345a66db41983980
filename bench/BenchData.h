#pragma once

#include <filesystem>

// The folder of the generated benchmark data, named by ANKIFUDA_BENCH_DATA
// (scripts/bench sets it); the working directory when unset.
std::filesystem::path BenchDataFile(const char *name);

// The process's resident-memory high-water mark in KiB; -1 where the system
// does not tell it.
long PeakKib();

// Prints "items=<n> peak_kib=<KiB above baseline>" (or "unknown") on one line.
void PrintItemsAndPeak(long items, long baselineKib);
