/*
 * Holds the tiles of the board through raw pointers in its cells. LoadGrid or FillEmpty creates
 * them, Swap exchanges them between cells, StepTiles moves their pictures towards the cells they
 * now belong to, and DeleteTiles frees them. Drawing and stepping need every cell filled.
 */
#include "game/board.h"

#include "game/level_file.h"

#include <utility>

void CBoard::Swap(int c1, int r1, int c2, int r2) {
    // Only the pointers change places; the tiles keep their pixel positions, and that gap is what
    // StepTiles closes.
    std::swap(m_cells[c1][r1].m_pTile, m_cells[c2][r2].m_pTile);
}

// Old pointers are overwritten, not freed, so DeleteTiles must come before a second load.
void CBoard::LoadGrid(std::istream& text) {
    int kind[BOARD_SIZE][BOARD_SIZE];
    levelfile::ReadGrid(text, kind);
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            CTile* pTile = new CTile(kind[c][r]);
            pTile->SetX(TILE_SIZE * c);
            pTile->SetY(TILE_SIZE * r);
            m_cells[c][r].m_pTile = pTile;
        }
    }
}

void CBoard::FillEmpty() {
    for (auto& column : m_cells)
        for (CCell& cell : column)
            cell.m_pTile = new CTile(TILE_EMPTY);
}

void CBoard::DeleteTiles() {
    for (auto& column : m_cells) {
        for (CCell& cell : column) {
            delete cell.m_pTile;
            // Deleting null does nothing, so a repeated call is harmless.
            cell.m_pTile = nullptr;
        }
    }
}

void CBoard::DrawTiles(CDC* pDC) {
    for (auto& column : m_cells)
        for (CCell& cell : column)
            cell.m_pTile->Draw(pDC);
}

// Each tile depends only on itself, so the order of the cells changes
// nothing. A tile off target on both axes moves on both in one tick.
bool CBoard::StepTiles(int nStep) {
    // The tick that lands the last tile still returns true; only a pass that moves nothing returns
    // false.
    m_bMoving = false;
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            CTile* pTile = m_cells[c][r].m_pTile;
            const int targetX = c * TILE_SIZE;
            const int targetY = r * TILE_SIZE;
            if (pTile->GetX() < targetX) {
                pTile->SetX(pTile->GetX() + nStep);
                m_bMoving = true;
            }
            if (pTile->GetY() < targetY) {
                pTile->SetY(pTile->GetY() + nStep);
                m_bMoving = true;
            }
            // nStep must divide the distance: with target 50 and step 5, a tile at 48 goes to 53
            // above and back to 48 here, and never rests.
            if (pTile->GetX() > targetX) {
                pTile->SetX(pTile->GetX() - nStep);
                m_bMoving = true;
            }
            if (pTile->GetY() > targetY) {
                pTile->SetY(pTile->GetY() - nStep);
                m_bMoving = true;
            }
        }
    }
    return m_bMoving;
}
