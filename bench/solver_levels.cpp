// Solver benchmark: every shipped level solved in one iteration, and one big
// board whose whole reachable space the solver walks. Each row reports the
// positions stored, positions per second of CPU time and the bytes the
// search held per stored position at its end.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/level_file.h"
#include "tools/levels/level_source.h"
#include "tools/levels/search.h"

namespace {

// Pillars break every line into short runs, so nine stones and three lone
// blocks stand in well over a million ways; no two blocks share a colour, so
// there is no solution and the search walks them all.
const levelkit::BoardRows BIG = {"9999999999", "9a00x00b09", "9090909009", "900x00c009",
                                 "9009090909", "9x000x00x9", "9090900909", "900x000x09",
                                 "9000909009", "9999999999"};

void Report(benchmark::State& state, std::size_t positions, std::size_t bytes) {
    state.counters["positions"] = static_cast<double>(positions);
    state.counters["positions/s"] = benchmark::Counter(
        static_cast<double>(positions), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes_per_position"] =
        static_cast<double>(bytes) / static_cast<double>(positions);
}

void SolveAllLevels(benchmark::State& state, const std::vector<levelkit::CPosition>& levels) {
    std::size_t positions = 0, bytes = 0;
    for (auto _ : state) {
        positions = bytes = 0;
        for (const levelkit::CPosition& start : levels) {
            const levelkit::SolveResult result = levelkit::Solve(start);
            if (result.outcome != levelkit::SearchOutcome::Solved)
                state.SkipWithError("a level was not solved");
            positions += result.nExplored;
            bytes += result.nPeakBytes;
        }
    }
    Report(state, positions, bytes);
}

void SolveBig(benchmark::State& state) {
    levelkit::CPosition start;
    start.SetRows(BIG);
    levelkit::SolveResult result;
    for (auto _ : state)
        result = levelkit::Solve(start);
    if (result.outcome != levelkit::SearchOutcome::NoSolution || result.nExplored < 1000000)
        state.SkipWithError("the big board is not what it should be");
    Report(state, result.nExplored, result.nPeakBytes);
}

void AnalyseAllLevels(benchmark::State& state, const std::vector<levelkit::CPosition>& levels) {
    std::size_t positions = 0, bytes = 0;
    for (auto _ : state) {
        positions = bytes = 0;
        for (const levelkit::CPosition& start : levels) {
            const levelkit::LevelAnalysis analysis = levelkit::Analyse(start);
            positions += analysis.nReachable;
            bytes += analysis.nPeakBytes;
        }
    }
    Report(state, positions, bytes);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<levelkit::CPosition> levels;
    for (int n = 1;; ++n) {
        const std::string path = std::string(ZUNT_LEVELS_DIR) + "/" + levelfile::FileName(n);
        levelkit::CPosition start;
        int par = 0;
        if (!levelkit::LoadLevelPosition(path, start, par))
            break;
        levels.push_back(start);
    }
    benchmark::RegisterBenchmark("solve/all_levels", SolveAllLevels, levels)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("solve/big", SolveBig)->Unit(benchmark::kMillisecond);
    // What `zunt-levels check` does per level: the whole reachable space and
    // its dead ends.
    benchmark::RegisterBenchmark("analyse/all_levels", AnalyseAllLevels, levels)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("process peak resident memory: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
