// zunt-levels check: checks a folder of levels.
#include <filesystem>
#include <iostream>

#include "tools/levels/cli.h"
#include "tools/levels/folder_check.h"
#include "tools/levels/search.h"

namespace levelcli {
namespace {

const char USAGE[] =
    "usage: zunt-levels check [--budget N] [DIR]\n"
    "\n"
    "Checks the level files in DIR (default levels/): numbered from level1.lvl\n"
    "without a gap, each well formed (ten lines of ten codes and a par line),\n"
    "each solvable, and each par equal to the shortest solution. Prints one line\n"
    "per level with its shortest solution and reachable positions, and one line\n"
    "per problem as FILE:LINE:COLUMN: reason. Exits with 1 on any problem.\n"
    "\n"
    "  --budget N   give up on a level past N reachable positions (default 5000000)\n";

} // namespace

// A wrong call or an unusable folder ends with EXIT_USAGE before a level is read; EXIT_PROBLEM is
// kept for what the check itself finds.
int RunCheck(const Args& args) {
    BudgetArgs parsed;
    // The test is whether a code is present, not its value, so the 0 that --help gives also ends
    // the command here.
    if (const std::optional<int> exitCode = ParseBudgetArgs(args, "check", USAGE, parsed))
        return *exitCode;
    const std::uint64_t budget = parsed.budget;
    const std::vector<std::string>& operands = parsed.operands;
    if (operands.size() > 1)
        return Fail("check takes at most one folder; try 'zunt-levels check --help'");
    const std::string folder = operands.empty() ? "levels" : operands[0];
    std::error_code error;
    // Existence and kind are tested apart to give each its own message. The error argument keeps
    // these calls from throwing, and CheckLevelFolder relies on them because it opens the folder
    // with an iterator that throws on failure.
    if (!std::filesystem::exists(folder, error))
        return Fail("no such folder '" + folder + "'");
    if (!std::filesystem::is_directory(folder, error))
        return Fail("'" + folder + "' is not a folder");
    return levelkit::CheckLevelFolder(folder, budget, std::cout) ? 0 : EXIT_PROBLEM;
}

} // namespace levelcli
