// The answer panel's words for a search's result and for the board itself.
#pragma once

#include "tools/levels/search.h"

#include "platform/types.h"

#include <string>
#include <vector>

// The panel's lines. The first is the shortest solution's length whenever
// one is known, even while the rest of the analysis runs or after it gave
// up; then "Searching... N positions" while the search runs, "No solution"
// or "Gave up after N positions"; for a finished analysis whether the level
// can be lost (with its dead ends) and how many positions can be reached.
// An analysis still running has the outcome Cancelled.
std::vector<std::string> AnswerLines(const levelkit::LevelAnalysis& analysis);

// What a first move does, in a few words: "solvable in 5", "loses",
// "changes nothing"; empty while not known.
std::string FirstMoveText(const levelkit::FirstMove& move);

// The status line for a palette code: its name, its key, how many the board
// holds, what it does.
std::string StatusText(int kind, int count);

// What keeps the board from being a good level: no block inside the border
// (unless the answer shows blocks of the border coming in to be cleared), a
// colour with a single block, and, with a shortest solution known, a file
// par that differs from it.
// The most moves a par line can hold: the game reads two characters of it.
constexpr std::size_t MAX_PAR = 99;

// Why an answer gives no par for a save (a string id: still searching, no
// solution, gave up, longer than MAX_PAR moves), or 0 when it gives one:
// the length of its shortest solution, known as soon as it is found. pAnswer
// is null while nothing is known.
UINT NoParReason(const levelkit::LevelAnalysis* pAnswer);

// pFilePar is null for a level without a file, pAnswer while no answer is
// known.
std::vector<std::string> BoardProblems(const levelkit::CPosition& position, const int* pFilePar,
                                       const levelkit::LevelAnalysis* pAnswer);
