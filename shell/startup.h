// What the program does with its command line before any window exists:
// prints the usage or the version, or chooses the game folder.
#pragma once

#include "shell/game_folder.h"

#include <iosfwd>

// The exit code of a usage error.
constexpr int EXIT_USAGE = 2;

// -1 when the game is to start (the working directory is then the game
// folder), otherwise the code the program exits with at once.
int StartFromCommandLine(int argc, const char* const argv[], const CFolderEnvironment& env,
                         std::ostream& out, std::ostream& err);
