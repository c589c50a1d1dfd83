// Breadth-first search over the positions reachable from a level's start.
// Positions are merged through a hash set, so each is expanded once, and the
// first clear found is a shortest solution.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "tools/levels/position.h"

namespace levelkit {

constexpr std::size_t DEFAULT_BUDGET = 5000000;

enum class SearchOutcome { Solved, NoSolution, BudgetExceeded, Cancelled };

// Bounds of one search: `budget` caps the positions stored; a search whose
// `pCancel` flag turns true (from any thread) stops soon after with the
// outcome Cancelled and nothing else filled in.
struct SearchLimits {
    std::size_t budget = DEFAULT_BUDGET;
    const std::atomic<bool>* pCancel = nullptr;
};

struct SolveResult {
    SearchOutcome outcome = SearchOutcome::NoSolution;
    std::string moves;         // a shortest solution when solved
    std::size_t nExplored = 0; // distinct positions stored, the start included
    std::size_t nPeakBytes = 0;
};

// Searches until the first clear. `budget` caps the positions stored.
SolveResult Solve(const CPosition& start, std::size_t budget = DEFAULT_BUDGET);
SolveResult Solve(const CPosition& start, const SearchLimits& limits);

struct LevelAnalysis {
    SearchOutcome outcome = SearchOutcome::NoSolution;
    std::string moves;          // a shortest solution when solved
    std::size_t nReachable = 0; // distinct positions reachable without clearing
    std::size_t nDeadEnds = 0;  // reachable positions from which no clear is reachable
    std::size_t nPeakBytes = 0;

    bool CanBeLost() const { return nDeadEnds > 0; }
};

// Explores every reachable position, then finds those that cannot be cleared
// any more. When the budget is exceeded only `outcome` and `nReachable` hold.
LevelAnalysis Analyse(const CPosition& start, std::size_t budget = DEFAULT_BUDGET);
LevelAnalysis Analyse(const CPosition& start, const SearchLimits& limits);

} // namespace levelkit
