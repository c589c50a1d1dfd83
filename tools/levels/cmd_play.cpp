// zunt-levels play: replays a move string on a level.
#include <iostream>

#include "tools/levels/cli.h"
#include "tools/levels/level_source.h"
#include "tools/levels/moves.h"
#include "tools/levels/replay.h"

namespace levelcli {
namespace {

const char USAGE[] = "usage: zunt-levels play [--trace] FILE MOVES\n"
                     "\n"
                     "Replays MOVES (letters L, R, U, D) on the level in FILE exactly as the game\n"
                     "plays them, then prints the board as ten lines of level-file codes, the\n"
                     "number of moves made and whether the level was cleared. Moves after the one\n"
                     "that clears the level are not played.\n"
                     "\n"
                     "  --trace   print the board after every move\n";

void PrintRows(const levelkit::CPosition& position) {
    for (const std::string& row : position.Rows())
        std::cout << row << '\n';
}

} // namespace

// The operand count is checked first, then the moves, then the file, so a bad move letter is
// reported even when the file does not exist. The exit code is 0 whether or not the level was
// cleared; only the "cleared" line tells.
int RunPlay(const Args& args) {
    bool trace = false;
    std::vector<std::string> operands;
    for (const std::string& arg : args) {
        if (IsHelp(arg)) {
            std::cout << USAGE;
            return 0;
        }
        // Options and operands may come in either order, because operands are collected as they
        // appear and counted after the loop.
        if (arg == "--trace")
            trace = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return UsageError("play: unknown option '" + arg + "'", USAGE);
        else
            operands.push_back(arg);
    }
    if (operands.size() != 2)
        return Fail("play needs FILE and MOVES; try 'zunt-levels play --help'");

    std::vector<rules::Direction> moves;
    std::size_t bad = 0;
    // On failure bad is the zero-based index of the letter, and the message counts from one: "LRX"
    // gives bad 2 and reports 'X' at position 3.
    if (!levelkit::ParseMoves(operands[1], moves, bad))
        return Fail("unknown move letter '" + operands[1].substr(bad, 1) + "' at position " +
                    std::to_string(bad + 1) + " (moves are L, R, U, D)");
    levelkit::CPosition position;
    int par = 0;
    // The regular-file test runs first, so a folder or a missing path never reaches the loader.
    // The par is filled in by the call but not used by this command.
    if (!IsRegularFile(operands[0]) || !levelkit::LoadLevelPosition(operands[0], position, par))
        return Fail("cannot open level file '" + operands[0] + "'");

    // Stays empty without --trace, so only the final board is printed.
    levelkit::ReplayObserver observer;
    if (trace) {
        observer = [](int number, rules::Direction dir, const levelkit::CPosition& now) {
            std::cout << "after move " << number << " (" << levelkit::LetterOf(dir) << "):\n";
            PrintRows(now);
            std::cout << '\n';
        };
    }
    const levelkit::ReplayResult result = levelkit::Replay(position, moves, observer);
    // This has to follow Replay, which plays the moves on position itself.
    PrintRows(position);
    std::cout << "moves: " << result.nMovesMade << '\n'
              << "cleared: " << (result.bCleared ? "yes" : "no") << '\n';
    return 0;
}

} // namespace levelcli
