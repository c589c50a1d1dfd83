// Solver benchmark over the shipped levels: one benchmark per level file.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "game/level_file.h"
#include "tools/levels/level_source.h"
#include "tools/levels/search.h"

namespace {

void SolveLevel(benchmark::State& state, const levelkit::CPosition& start) {
    levelkit::SolveResult result;
    for (auto _ : state) {
        result = levelkit::Solve(start);
        benchmark::DoNotOptimize(result.nExplored);
    }
    if (result.outcome != levelkit::SearchOutcome::Solved)
        state.SkipWithError("level not solved");
    state.counters["moves"] = static_cast<double>(result.moves.size());
    state.counters["positions"] = static_cast<double>(result.nExplored);
    state.counters["positions/s"] = benchmark::Counter(
        static_cast<double>(result.nExplored), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_KiB"] = static_cast<double>(result.nPeakBytes) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    for (int n = 1;; ++n) {
        const std::string path = std::string(ZUNT_LEVELS_DIR) + "/" + levelfile::FileName(n);
        levelkit::CPosition start;
        int par = 0;
        if (!levelkit::LoadLevelPosition(path, start, par))
            break;
        benchmark::RegisterBenchmark(("solve/level" + std::to_string(n)).c_str(), SolveLevel, start)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("process peak resident memory: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
