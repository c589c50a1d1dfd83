// The Win32 side of drawing: the backend's records of bitmaps, fonts and
// device contexts around the window system's own objects. Internal to the
// backend.
#pragma once

#include "platform/common/gdi_backend.h"
#include "platform/gdi.h"

namespace platform {

// A bitmap or a font. The wrapper that created it is its owner; a handle whose
// wrapper went away while it was selected is deleted when it is selected out.
struct GdiHandle {
    enum class Type { Bitmap, Font };

    // bOwnsObject: the handle deletes the system's object when it goes (not so
    // for the objects a fresh context comes with).
    GdiHandle(Type t, HGDIOBJ hObject, bool bOwnsObject);
    ~GdiHandle();
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;

    bool IsSelected() const { return pSelectedInto != nullptr || nFontSelections > 0; }

    Type type;
    HGDIOBJ hObject;
    bool bOwnsObject;
    CGdiObject* pOwner = nullptr;
    bool bOrphaned = false;            // its wrapper was destroyed while it was selected
    DcHandle* pSelectedInto = nullptr; // a bitmap is in at most one context
    int nFontSelections = 0;           // a font may be in any number
};

// A device context and what is selected into it.
struct DcHandle {
    // Memory: made by CreateCompatibleDC, deleted with the record. Window: of
    // GetDC, released with the record. Paint: of BeginPaint, ended with the
    // record. Borrowed: handed over by the window system, left alone.
    enum class Type { Memory, Window, Paint, Borrowed };

    DcHandle(Type t, HDC h, HWND hWnd);
    ~DcHandle();
    DcHandle(const DcHandle&) = delete;
    DcHandle& operator=(const DcHandle&) = delete;

    Type type;
    HDC hDC;
    HWND hWnd;
    PAINTSTRUCT ps{};

    // What the context held when it was made: the 1 by 1 monochrome bitmap of
    // a memory context and the system font.
    CBitmap defaultBitmap;
    CFont defaultFont;
    GdiHandle* pBitmap = nullptr;
    GdiHandle* pFont = nullptr;
};

// A record for a context the window system owns, and its end.
DcHandle* WrapDc(HDC hDC);
void UnwrapDc(DcHandle* h);

} // namespace platform
