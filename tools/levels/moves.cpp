/*
 * Converts between directions and their letters. ParseMoves compares against LetterOf, so the
 * letters are defined in one place.
 */
#include "tools/levels/moves.h"

namespace levelkit {

char LetterOf(rules::Direction dir) {
    switch (dir) {
    case rules::Direction::Left:
        return 'L';
    case rules::Direction::Right:
        return 'R';
    case rules::Direction::Up:
        return 'U';
    case rules::Direction::Down:
        return 'D';
    }
    return '?';
}

bool ParseMoves(const std::string& text, std::vector<rules::Direction>& moves,
                std::size_t& badIndex) {
    moves.clear();
    // Case matters. "LRxU" fails with badIndex 2 and leaves L and R in moves, while an empty text
    // succeeds with no moves.
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool known = false;
        for (rules::Direction dir : ALL_DIRECTIONS) {
            if (text[i] == LetterOf(dir)) {
                moves.push_back(dir);
                known = true;
                break;
            }
        }
        if (!known) {
            badIndex = i;
            return false;
        }
    }
    return true;
}

} // namespace levelkit
