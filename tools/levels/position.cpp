/*
 * Stores a board as one byte per cell, indexed column first, while its text form is indexed row
 * first. SetRows and Rows swap the two indexes between these forms.
 */
#include "tools/levels/position.h"

#include <cstring>
#include <utility>

#include "game/level_file.h"

namespace levelkit {

CPosition::CPosition() {
    std::memset(m_nKind, TILE_EMPTY, sizeof m_nKind);
    std::memset(m_bMarked, 0, sizeof m_bMarked);
}

bool CPosition::SetRows(const BoardRows& rows) {
    // Codes are gathered here first, so that a bad one in the last row still leaves the position
    // unchanged.
    int kind[BOARD_SIZE][BOARD_SIZE];
    for (int r = 0; r < BOARD_SIZE; ++r) {
        if (rows[r].size() != BOARD_SIZE)
            return false;
        for (int c = 0; c < BOARD_SIZE; ++c) {
            kind[c][r] = levelfile::KindOfCode(rows[r][c]);
            if (kind[c][r] < 0)
                return false;
        }
    }
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            SetKind(c, r, kind[c][r]);
    return true;
}

BoardRows CPosition::Rows() const {
    BoardRows rows;
    for (int r = 0; r < BOARD_SIZE; ++r)
        for (int c = 0; c < BOARD_SIZE; ++c)
            rows[r] += levelfile::CodeOfKind(Kind(c, r));
    return rows;
}

void CPosition::Swap(int c1, int r1, int c2, int r2) {
    std::swap(m_nKind[c1][r1], m_nKind[c2][r2]);
}

void CPosition::ClearIfMarked(int c, int r) {
    if (m_bMarked[c][r])
        m_nKind[c][r] = TILE_EMPTY;
    // The mark is used up here, so a second call leaves the cell alone until it is marked again.
    m_bMarked[c][r] = false;
}

bool CPosition::operator==(const CPosition& other) const {
    // Marks are left out: two boards with the same tiles are equal.
    return std::memcmp(m_nKind, other.m_nKind, sizeof m_nKind) == 0;
}

} // namespace levelkit
