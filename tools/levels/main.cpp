// zunt-levels: replays, solves, checks and generates Zunt levels.
#include <iostream>
#include <string>

#include "tools/levels/cli.h"

namespace {

const char USAGE[] =
    "usage: zunt-levels COMMAND [ARGS]\n"
    "       zunt-levels --help | --version\n"
    "\n"
    "commands:\n"
    "  play FILE MOVES    replay moves (L R U D) on a level as the game plays them\n"
    "  solve FILE         find a shortest solution\n"
    "  check [DIR]        check a level folder (default levels/)\n"
    "  generate --seed N  propose new levels\n"
    "\n"
    "Run 'zunt-levels COMMAND --help' for a command's options.\n";

// A command line that names no command it knows: the problem, then the usage.
int UsageError(const std::string& message) {
    // Adds the general usage text, so callers in this file pass only the problem.
    return levelcli::UsageError(message, USAGE);
}

} // namespace

int main(int argc, char** argv) {
    const levelcli::Args args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError("no command");
    // Only the first argument is tested here, so "play --help" goes on to RunPlay with "--help"
    // among its arguments.
    if (levelcli::IsHelp(args[0])) {
        std::cout << USAGE;
        return 0;
    }
    if (args[0] == "--version") {
        // ZUNT_VERSION is joined to its neighbours by the compiler, so it must be defined as a
        // string literal.
        std::cout << "zunt-levels " ZUNT_VERSION "\n";
        return 0;
    }
    // The command's own name is dropped. The range is valid because an empty command line has
    // already returned.
    const levelcli::Args rest(args.begin() + 1, args.end());
    if (args[0] == "play")
        return levelcli::RunPlay(rest);
    if (args[0] == "solve")
        return levelcli::RunSolve(rest);
    if (args[0] == "check")
        return levelcli::RunCheck(rest);
    if (args[0] == "generate")
        return levelcli::RunGenerate(rest);
    // A lone "-" is too short to count as an option and is reported as an unknown command.
    if (args[0].size() > 1 && args[0][0] == '-')
        return UsageError("unknown option '" + args[0] + "'");
    return UsageError("unknown command '" + args[0] + "'");
}
