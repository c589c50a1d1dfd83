// A board owning its tiles for the length of one test.
#pragma once

#include "game/board.h"

#include "support/board_rows.h"

namespace testing_rows {

// Gives every cell a new tile of its code, at rest in its cell.
inline void PlaceRows(CBoard& board, const Rows& rows) {
    board.DeleteTiles();
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            CTile* pTile = new CTile(levelfile::KindOfCode(rows[r][c]));
            pTile->SetX(TILE_SIZE * c);
            pTile->SetY(TILE_SIZE * r);
            board.m_cells[c][r].m_pTile = pTile;
        }
    }
}

class CBoardOwner {
public:
    explicit CBoardOwner(const Rows& rows) { PlaceRows(m_board, rows); }
    CBoardOwner(const CBoardOwner&) = delete;
    CBoardOwner& operator=(const CBoardOwner&) = delete;
    ~CBoardOwner() { m_board.DeleteTiles(); }

    CBoard& operator*() { return m_board; }
    CBoard* operator->() { return &m_board; }

private:
    CBoard m_board;
};

} // namespace testing_rows
