// One board cell: the tile standing in it and the mark of a match search.
#pragma once

#include "game/tile.h"

class CCell {
public:
    // The cell owns its tile, yet whoever replaces the tiles deletes them;
    // destroying a cell leaves its tile alone.
    ~CCell() = default;

    bool IsEmpty() const { return m_pTile->GetKind() == TILE_EMPTY; }
    void Mark() { m_bMarked = true; }
    // Clears the tile when the cell is marked; unmarks it in any case.
    void ClearIfMarked() {
        if (m_bMarked)
            m_pTile->Clear();
        m_bMarked = false;
    }

    CTile* m_pTile = nullptr;
    bool m_bMarked = false;
};
