// The test levels of the whole-program tests, played in a temporary game
// folder.
#pragma once

#include "support/game_folder.h"

#include <array>

namespace shelltest {

using testsupport::CGameFolder;
using testsupport::ProgressBytes;

using LevelRows = std::array<const char*, 10>;

// Walls all round; the inner cells as drawn.
//
// Two green blocks apart in row 4: Up and Down keep them apart, a horizontal
// move brings them side by side and clears the level.
extern const LevelRows kTwoGreens;
// One block of each colour and a stone, none of which can ever match.
extern const LevelRows kOneOfEach;
// A long way for one green block to the right (16 ticks) before a second
// green block stops it, then a clear.
extern const LevelRows kLongSlide;

} // namespace shelltest
