// Breadth-first search over the positions reachable from a level's start.
// Positions are merged through a hash set, so each is expanded once, and the
// first clear found is a shortest solution.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/position.h"

namespace levelkit {

constexpr std::size_t DEFAULT_BUDGET = 5000000;

enum class SearchOutcome { Solved, NoSolution, BudgetExceeded, Cancelled };

// Bounds of one search: `budget` caps the positions stored; a search whose
// `pCancel` flag turns true (from any thread) stops soon after with the
// outcome Cancelled and nothing else filled in.
//
// Analyse tells its caller how it goes, on the searching thread: onShortest
// once, with a shortest solution, as soon as the walk reaches a cleared
// board (a breadth-first walk finds no shorter one later); onProgress with
// the positions stored so far, every few thousand positions.
struct SearchLimits {
    SearchLimits(std::size_t nBudget = DEFAULT_BUDGET,
                 const std::atomic<bool>* pCancelFlag = nullptr)
        : budget(nBudget), pCancel(pCancelFlag) {}

    std::size_t budget = DEFAULT_BUDGET;
    const std::atomic<bool>* pCancel = nullptr;
    std::function<void(const std::string& moves)> onShortest;
    std::function<void(std::size_t nPositions)> onProgress;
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

// What one move from a position does to the level.
enum class MoveVerdict {
    Unknown,  // the analysis did not finish
    Solvable, // the level can still be cleared after it
    Loses,    // no sequence of moves clears the level after it
    NoChange, // the board stays as it is
};

struct FirstMove {
    MoveVerdict verdict = MoveVerdict::Unknown;
    std::size_t nBest = 0; // when Solvable: the fewest moves to clear, this one included
};

struct LevelAnalysis {
    SearchOutcome outcome = SearchOutcome::NoSolution;
    std::string moves;          // a shortest solution when one was found
    std::size_t nReachable = 0; // distinct positions reachable without clearing
    std::size_t nDeadEnds = 0;  // reachable positions from which no clear is reachable
    std::size_t nPeakBytes = 0;
    // The four moves from the start, in the order of ALL_DIRECTIONS.
    std::array<FirstMove, 4> firstMoves{};
    // For the start and each position along `moves` before the clear: bit d
    // set when move ALL_DIRECTIONS[d] from there loses. Empty unless solved.
    std::vector<std::uint8_t> losingMoves;

    bool CanBeLost() const { return nDeadEnds > 0; }
    // A shortest solution is known whether or not the rest finished: the
    // walk is breadth-first, so the first clear it reaches is the nearest.
    bool HasShortest() const { return !moves.empty(); }
};

// Explores every reachable position, then finds those that cannot be cleared
// any more, and how each first move fares. When the budget is exceeded only
// `outcome`, `nReachable` and, if the walk got that far, `moves` hold.
LevelAnalysis Analyse(const CPosition& start, std::size_t budget = DEFAULT_BUDGET);
LevelAnalysis Analyse(const CPosition& start, const SearchLimits& limits);

} // namespace levelkit
