/*
 * Applies the moves one by one to the caller's position, in place, and counts them until one
 * clears the level.
 */
#include "tools/levels/replay.h"

namespace levelkit {

ReplayResult Replay(CPosition& position, const std::vector<rules::Direction>& moves,
                    const ReplayObserver& observer) {
    ReplayResult result;
    for (rules::Direction dir : moves) {
        const rules::MoveResult outcome = rules::PlayMove(position, dir);
        ++result.nMovesMade;
        // Runs before the cleared check, so the observer sees the clearing move too.
        if (observer)
            observer(result.nMovesMade, dir, position);
        if (outcome == rules::MoveResult::Cleared) {
            result.bCleared = true;
            break;
        }
    }
    return result;
}

} // namespace levelkit
