// Replays a sequence of moves on a position exactly as the game plays them.
#pragma once

#include <functional>
#include <vector>

#include "game/rules.h"
#include "tools/levels/position.h"

namespace levelkit {

struct ReplayResult {
    int nMovesMade = 0;
    bool bCleared = false;
};

// Called after each move with the move's number (from 1) and the position.
using ReplayObserver = std::function<void(int, rules::Direction, const CPosition&)>;

// Plays the moves in order on `position`. Once a move clears the level the
// game moves on to the next one, so the moves after it are not played.
ReplayResult Replay(CPosition& position, const std::vector<rules::Direction>& moves,
                    const ReplayObserver& observer = {});

} // namespace levelkit
