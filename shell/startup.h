// What the program does with its command line before any window exists:
// prints the usage or the version, or chooses the game folder.
#pragma once

#include "shell/game_folder.h"

#include <iosfwd>

// The exit code of a usage error.
constexpr int EXIT_USAGE = 2;

// The exit code when the game folder cannot be used.
constexpr int EXIT_NO_FOLDER = 1;

// -1 when the game is to start (the working directory is then the game
// folder), otherwise the code the program exits with at once. A game folder
// the program chose itself that cannot be played in is no line on err:
// failure tells it, for the program to show, and the result is -1 all the
// same; the game must then not start.
int StartFromCommandLine(int argc, const char* const argv[], const CFolderEnvironment& env,
                         std::ostream& out, std::ostream& err, CFolderFailure& failure);
