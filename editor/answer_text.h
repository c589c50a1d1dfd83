// The answer panel's words for a search's result and for the board itself.
#pragma once

#include "tools/levels/search.h"

#include "platform/types.h"

#include <string>
#include <vector>

// The panel's lines: "14 moves", "No solution" or "Gave up after N
// positions"; for a solved level whether it can be lost; how many positions
// can be reached. Only the headline for a search that gave up.
std::vector<std::string> AnswerLines(const levelkit::LevelAnalysis& analysis);

// What keeps the board from being a good level: no block inside the border
// (unless the answer shows blocks of the border coming in to be cleared), a
// colour with a single block, and, with a shortest solution known, a file
// par that differs from it.
// The most moves a par line can hold: the game reads two characters of it.
constexpr std::size_t MAX_PAR = 99;

// Why an answer gives no par for a save (a string id: still searching, no
// solution, gave up, longer than MAX_PAR moves), or 0 when it gives one:
// the length of its shortest solution. pAnswer is null while searching.
UINT NoParReason(const levelkit::LevelAnalysis* pAnswer);

// pFilePar is null for a level without a file, pAnswer while no answer is
// known.
std::vector<std::string> BoardProblems(const levelkit::CPosition& position, const int* pFilePar,
                                       const levelkit::LevelAnalysis* pAnswer);
