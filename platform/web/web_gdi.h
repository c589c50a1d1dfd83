// The browser side of drawing: what a bitmap, a font and a device context
// are in this backend. Bitmaps are pixels in the program's own memory; a
// window context draws into the pixels of its top-level window, which the
// page shows on a canvas. Internal to the browser backend.
#pragma once

#include "platform/common/gdi_backend.h"
#include "platform/common/gdi_records.h"
#include "platform/gdi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct WndHandle;

// Pixels row-major, each 0xAARRGGBB as the resource reader gives them.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

// A bitmap or a font.
struct GdiHandle : GdiRecord {
    using GdiRecord::GdiRecord;

    // A bitmap's pixels.
    Pixels pixels;

    // A font: its height in pixels (its description names the face the
    // page's font matching starts from, and its weight).
    int nPixelHeight = 0;
};

// A memory context draws into its selected bitmap; a window context draws
// into its window's client area within the top-level window's pixels.
struct DcHandle {
    enum class Type { Memory, Window };

    explicit DcHandle(Type t);
    ~DcHandle();
    DcHandle(const DcHandle&) = delete;
    DcHandle& operator=(const DcHandle&) = delete;

    Type type;
    // A window context: the window, and whether it may draw (inside WM_PAINT
    // or the erase before it); a plain one only serves as a reference.
    WndHandle* pWnd = nullptr;
    bool bPainting = false;

    CBitmap defaultBitmap;
    CFont defaultFont;
    GdiHandle* pBitmap = nullptr;
    GdiHandle* pFont = nullptr;

    COLORREF crBk = RGB(255, 255, 255);
    COLORREF crText = RGB(0, 0, 0);
};

namespace web {

// The pixels per inch the page's CSS pixels stand for.
constexpr int kDpi = 96;

// Where a context draws: a block of pixels, the origin of the context's
// coordinates in it and the rectangle it may touch.
struct Target {
    Pixels* pPixels = nullptr;
    int nOriginX = 0, nOriginY = 0;
    int nClipLeft = 0, nClipTop = 0, nClipRight = 0, nClipBottom = 0;
};
// False when the context draws nowhere (a reference context, no bitmap).
bool TargetOf(const DcHandle* hDC, Target& target);

// A context on a window; painting ones may draw.
DcHandle* CreateWindowDc(WndHandle* h, bool bPainting);

// The face and height of a font as the page's canvas names it:
// "bold 16px sans-serif".
std::string CssFont(const GdiHandle& font);
GdiHandle* NewSystemFont();

// A stored pixel as it reads back: black or white in a monochrome bitmap.
std::uint32_t ReadablePixel(const GdiHandle& bitmap, std::uint32_t px);
// Fills a rectangle of the target, clipped.
void Fill(const Target& t, int x, int y, int cx, int cy, std::uint32_t px);

} // namespace web
} // namespace platform
