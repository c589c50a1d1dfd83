// zunt-levels solve: a shortest solution of a level.
#include <chrono>
#include <iostream>

#include "tools/levels/cli.h"
#include "tools/levels/level_source.h"
#include "tools/levels/search.h"

namespace levelcli {
namespace {

const char USAGE[] =
    "usage: zunt-levels solve [--budget N] FILE\n"
    "\n"
    "Finds a shortest move string that clears the level in FILE, by breadth-first\n"
    "search over the reachable positions, and prints it with its length, the\n"
    "number of positions explored and the time taken. Exits with 1 when the\n"
    "level has no solution and with 3 when the budget runs out.\n"
    "\n"
    "  --budget N   give up after N distinct positions (default 5000000)\n";

} // namespace

// The exit code carries the outcome: 0 for a solution, EXIT_PROBLEM for none, EXIT_BUDGET for a
// search given up, and EXIT_USAGE when the arguments or the file could not be used.
int RunSolve(const Args& args) {
    BudgetArgs parsed;
    if (const std::optional<int> exitCode = ParseBudgetArgs(args, "solve", USAGE, parsed))
        return *exitCode;
    const std::uint64_t budget = parsed.budget;
    const std::vector<std::string>& operands = parsed.operands;
    if (operands.size() != 1)
        return Fail("solve needs one FILE; try 'zunt-levels solve --help'");
    levelkit::CPosition start;
    // Needed only for the loader's call; the solution is not compared with the level's par here.
    int par = 0;
    if (!IsRegularFile(operands[0]) || !levelkit::LoadLevelPosition(operands[0], start, par))
        return Fail("cannot open level file '" + operands[0] + "'");

    // The clock starts after the file is loaded, so the time covers the search alone. A steady
    // clock is not moved by changes to the system time.
    const auto begin = std::chrono::steady_clock::now();
    const levelkit::SolveResult result = levelkit::Solve(start, budget);
    // The double count keeps fractions, so a search of 250 microseconds shows as 0.25 ms.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;

    int status = 0;
    switch (result.outcome) {
    case levelkit::SearchOutcome::Solved:
        std::cout << "solution: " << result.moves << '\n'
                  << "moves: " << result.moves.size() << '\n';
        break;
    case levelkit::SearchOutcome::NoSolution:
        std::cout << "no solution\n";
        status = EXIT_PROBLEM;
        break;
    // This leaves open whether the level can be solved, unlike NoSolution, so it has its own exit
    // code and names the option that lets the search go further.
    case levelkit::SearchOutcome::BudgetExceeded:
        std::cout << "budget exceeded: no solution within " << budget
                  << " positions (raise it with --budget)\n";
        status = EXIT_BUDGET;
        break;
    case levelkit::SearchOutcome::Cancelled: // this command never cancels
        break;
    }
    // Printed after the switch, so the figures also appear when no solution was found.
    std::cout << "explored: " << result.nExplored << " positions\n"
              << "time: " << took.count() << " ms\n";
    return status;
}

} // namespace levelcli
