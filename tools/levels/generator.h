// Proposes candidate levels from a seed and keeps those with the wanted
// shortest solution that can also be lost. Boards are drawn with symmetric
// wall shapes, a few pairs of blocks and some stones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/levels/position.h"
#include "tools/levels/random.h"
#include "tools/levels/search.h"

namespace levelkit {

struct GenerateOptions {
    int nMinMoves = 6;
    int nMaxMoves = 40;
    int nColours = 2;      // 1 to 3 colours of blocks
    int nStones = 1;       // up to this many stones
    int nBorderBlocks = 0; // blocks standing in openings of the border
    bool bMustBeLosable = true;
    int nTries = 2000;            // boards proposed at most
    int nCount = 1;               // candidates wanted
    int nClimbSteps = 0;          // small changes tried on each kept board to lengthen it
    std::size_t nBudget = 300000; // positions per board before it is given up
};

struct Candidate {
    CPosition position;
    LevelAnalysis analysis;
    int nTry = 0; // which proposal it came from, from 1
};

// Draws one board.
CPosition ProposeBoard(CRandom& random, const GenerateOptions& options);

// Tries boards from `seed` until `nCount` are kept or `nTries` are spent.
// `onTry` (optional) is told the number of each proposal tried.
std::vector<Candidate> Generate(std::uint64_t seed, const GenerateOptions& options,
                                const std::function<void(int)>& onTry = {});

} // namespace levelkit
