// One tile of the board: where it is drawn, its picture and its kind.
#pragma once

#include "game/tile_kind.h"
#include "platform/gdi.h"

class CTile {
public:
    // Loads the picture of kind from the program's bitmaps (none for
    // TILE_EMPTY); the tile starts at pixel (0, 0).
    explicit CTile(int kind);
    CTile(const CTile&) = delete;
    CTile& operator=(const CTile&) = delete;

    int GetKind() const { return m_nKind; }
    // Turns the tile empty; its picture and position stay.
    void Clear() { m_nKind = TILE_EMPTY; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }

    // Copies the picture at (m_x, m_y) unless the tile is empty.
    void Draw(CDC* pDC);

    // The bitmap resource of a kind, 0 for TILE_EMPTY.
    static UINT BitmapIdOf(int kind);

    int m_x = 0;
    int m_y = 0;
    CBitmap m_bitmap;
    int m_nKind;
};
