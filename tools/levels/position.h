// A board position for search and replay: the kind of every cell and nothing
// else. It offers the grid interface of the shared rules, so a move on it is
// played by exactly the code that plays it in the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/tile_kind.h"

namespace levelkit {

// Ten strings of ten level-file codes, row 0 first.
using BoardRows = std::array<std::string, BOARD_SIZE>;

class CPosition {
public:
    CPosition();

    // Fills the position from ten rows of codes; false (position unchanged)
    // when a row is not exactly ten valid codes.
    bool SetRows(const BoardRows& rows);
    BoardRows Rows() const;

    // Grid interface of the rules, 0 <= c, r < BOARD_SIZE.
    int Kind(int c, int r) const { return m_nKind[c][r]; }
    void Swap(int c1, int r1, int c2, int r2);
    void Mark(int c, int r) { m_bMarked[c][r] = true; }
    void ClearIfMarked(int c, int r);

    void SetKind(int c, int r, int kind) { m_nKind[c][r] = static_cast<std::uint8_t>(kind); }

    bool operator==(const CPosition& other) const;
    bool operator!=(const CPosition& other) const { return !(*this == other); }

private:
    std::uint8_t m_nKind[BOARD_SIZE][BOARD_SIZE];
    bool m_bMarked[BOARD_SIZE][BOARD_SIZE];
};

} // namespace levelkit
