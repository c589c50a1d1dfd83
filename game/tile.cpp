/*
 * Pairs a tile's kind with its bitmap, loaded once on construction, and draws it through a
 * temporary memory context.
 */
#include "game/tile.h"

#include "platform/winconst.h"
#include "res/resource.h"

CTile::CTile(int kind) : m_nKind(kind) {
    const UINT id = BitmapIdOf(kind);
    // A picture that cannot be loaded leaves the tile without one.
    if (id != 0)
        m_bitmap.LoadBitmap(id);
}

UINT CTile::BitmapIdOf(int kind) {
    switch (kind) {
    case TILE_GREEN:
        return IDB_TILE_GREEN;
    case TILE_PINK:
        return IDB_TILE_PINK;
    case TILE_BLUE:
        return IDB_TILE_BLUE;
    case TILE_STONE:
        return IDB_TILE_STONE;
    case TILE_WALL:
        return IDB_TILE_WALL;
    default:
        return 0;
    }
}

void CTile::Draw(CDC* pDC) {
    if (m_nKind == TILE_EMPTY)
        return;
    CDC dcTile;
    if (!dcTile.CreateCompatibleDC(pDC))
        return;
    // Null when the tile has no picture, so nothing is copied.
    CBitmap* pOld = dcTile.SelectObject(&m_bitmap);
    if (pOld != nullptr) {
        pDC->BitBlt(m_x, m_y, TILE_SIZE, TILE_SIZE, &dcTile, 0, 0, SRCCOPY);
        // The bitmap must leave dcTile before the context goes, since the next Draw selects it
        // into a new one.
        dcTile.SelectObject(pOld);
    }
    dcTile.DeleteDC();
}
