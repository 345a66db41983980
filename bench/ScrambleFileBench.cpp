// ScrambleFile on a 200 MB file, written next to it; scripts/bench sets the
// time against reading the same file with cat.

#include "BenchData.h"

#include "deck/ScrambleFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

namespace {

void ScrambleLargeFile(benchmark::State &state)
{
    const std::filesystem::path input = BenchDataFile("deck-200MB.txt");
    const std::filesystem::path output = BenchDataFile("scrambled-200MB.akf");
    std::error_code error;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(input, error));
    if (error) {
        state.SkipWithError("no input file; scripts/bench generates it");
        return;
    }
    for (auto _ : state) {
        if (deck::ScrambleFile(input, output, "password") != deck::ScrambleResult::Done) {
            state.SkipWithError("ScrambleFile failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
    std::filesystem::remove(output, error);
}

BENCHMARK(ScrambleLargeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
