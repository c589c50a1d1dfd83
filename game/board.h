// The playing field: 10 by 10 cells, indexed m_cells[column][row].
//
// Every cell holds a live tile from the moment the view fills the board until
// its window is destroyed. The board neither creates the first tiles nor
// deletes any by itself: the owner calls FillEmpty, LoadGrid and DeleteTiles
// at the points where tiles are made and released.
#pragma once

#include "game/cell.h"
#include "game/rules.h"

#include <istream>

class CDC;

class CBoard {
public:
    CBoard() = default;
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;
    ~CBoard() = default; // deletes no tile

    // Each slides every block and stone as far as it goes; only tile
    // pointers change places, pixel positions stay.
    void SlideLeft() { Slide(rules::Direction::Left); }
    void SlideRight() { Slide(rules::Direction::Right); }
    void SlideUp() { Slide(rules::Direction::Up); }
    void SlideDown() { Slide(rules::Direction::Down); }
    void Slide(rules::Direction dir) { rules::Slide(*this, dir, m_bChanged); }

    // Clears every inner block that touches a block of its colour; true when
    // any was cleared.
    bool ClearMatches() { return rules::ClearMatches(*this); }
    // True when no block is left in the inner area.
    bool IsCleared() const { return rules::IsCleared(*this); }

    // Reads a level's grid (see level_file.h) and gives every cell a new tile
    // at rest in it. The old tiles must already be deleted.
    void LoadGrid(std::istream& text);
    // Gives every cell a new empty tile at pixel (0, 0).
    void FillEmpty();
    // Deletes every cell's tile and leaves the cells without one.
    void DeleteTiles();

    void DrawTiles(CDC* pDC);

    // One tick of the settle animation: every tile, empty ones too, steps
    // nStep pixels toward its cell on each axis where it is off target.
    // Sets and returns m_bMoving: whether any tile moved.
    bool StepTiles(int nStep);

    // The grid the rules work on; 0 <= c, r < BOARD_SIZE.
    int Kind(int c, int r) const { return m_cells[c][r].m_pTile->GetKind(); }
    void Swap(int c1, int r1, int c2, int r2);
    void Mark(int c, int r) { m_cells[c][r].Mark(); }
    void ClearIfMarked(int c, int r) { m_cells[c][r].ClearIfMarked(); }

    CCell m_cells[BOARD_SIZE][BOARD_SIZE];
    bool m_bChanged = false; // work flag of the slides
    bool m_bMoving = false;  // a tile moved on the last settle tick
};
