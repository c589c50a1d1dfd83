// Basic types of the window system as the game uses them: integer types,
// colours, points and rectangles.
#pragma once

#include "platform/winconst.h"

#include <cstdint>

#ifndef _WIN32
using BOOL = int;
#define TRUE 1
#define FALSE 0
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
// A window's size limits, asked for with WM_GETMINMAXINFO: sizes are of the
// whole window, its frame and menu included.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Red takes the low byte, green the next and blue the third, with the top byte left zero: RGB(1,
// 2, 3) is 0x00030201.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return BYTE((c >> 16) & 0xFF);
}
// The result is unsigned, so a coordinate packed as -1 comes back as 65535 until it is cast to a
// signed 16-bit type.
constexpr WORD LOWORD(std::uintptr_t v) {
    return WORD(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v) {
    return WORD((v >> 16) & 0xFFFF);
}
// Packing through the unsigned DWORD keeps a high word of 0x8000 or more from sign-extending where
// LPARAM has 64 bits.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return LPARAM(DWORD(lo) | (DWORD(hi) << 16));
}
#endif

// Adds no data and no virtual functions, so slicing it to a plain POINT loses nothing.
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int px, int py) : POINT{px, py} {}
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int w, int h) : SIZE{w, h} {}
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    // Not explicit, so a plain RECT converts by itself wherever a CRect is expected.
    CRect(const RECT& r) : RECT(r) {}

    // The right edge is exclusive, so no 1 is added: left 10 and right 30 give 20. Swapped edges
    // give a negative width.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return CPoint(left, top); }
    // Inside when left <= x < right and top <= y < bottom.
    BOOL PtInRect(POINT pt) const {
        return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
    }
    // Compares edges, not areas: two empty rectangles at different places are unequal.
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
};
