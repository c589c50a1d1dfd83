// zunt-levels: replays, solves, checks and generates Zunt levels.
#include <iostream>

#include "tools/levels/cli.h"

namespace {

const char USAGE[] =
    "usage: zunt-levels COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  play FILE MOVES    replay moves (L R U D) on a level as the game plays them\n"
    "  solve FILE         find a shortest solution\n"
    "  check [DIR]        check a level folder (default levels/)\n"
    "  generate --seed N  propose new levels\n"
    "\n"
    "Run 'zunt-levels COMMAND --help' for a command's options.\n";

} // namespace

int main(int argc, char** argv) {
    const levelcli::Args args(argv + 1, argv + argc);
    if (args.empty())
        return levelcli::Fail("no command; try 'zunt-levels --help'");
    if (levelcli::IsHelp(args[0])) {
        std::cout << USAGE;
        return 0;
    }
    const levelcli::Args rest(args.begin() + 1, args.end());
    if (args[0] == "play")
        return levelcli::RunPlay(rest);
    if (args[0] == "solve")
        return levelcli::RunSolve(rest);
    if (args[0] == "check")
        return levelcli::RunCheck(rest);
    if (args[0] == "generate")
        return levelcli::RunGenerate(rest);
    return levelcli::Fail("unknown command '" + args[0] + "'; try 'zunt-levels --help'");
}
