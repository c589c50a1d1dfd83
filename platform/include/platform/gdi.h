// Drawing objects and device contexts. Each wrapper owns the object it
// created and releases it when destroyed; the backend defines the handles.
#pragma once

#include "platform/types.h"

#include <string>

namespace platform {
struct GdiHandle; // a bitmap or a font of the backend
struct DcHandle;  // a device context of the backend
// Drawing objects and contexts alive right now (bitmaps, fonts, contexts).
// A paint or a size change must leave this number as it found it.
int LiveGdiObjectCount();
} // namespace platform

class CDC;
class CWnd;

#ifndef _WIN32 // the window system's own on Windows
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfCharSet;
    char lfFaceName[32];
};
#endif

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    // Fails (FALSE) while the object is selected into a context.
    BOOL DeleteObject();
    // Fills a BITMAP (for a bitmap) or a LOGFONT (for a font); returns the
    // number of bytes stored, 0 on failure.
    int GetObject(int nCount, void* pObject) const;
    platform::GdiHandle* GetSafeHandle() const { return m_hObject; }

    // Used by the backend: the handle this wrapper owns.
    void Attach(platform::GdiHandle* h);
    platform::GdiHandle* Detach();

protected:
    platform::GdiHandle* m_hObject = nullptr;
};

class CBitmap : public CGdiObject {
public:
    // Loads the bitmap resource nIDResource of the program.
    BOOL LoadBitmap(UINT nIDResource);
    // A bitmap of the given size in the colour format of pDC.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
};

class CFont : public CGdiObject {
public:
    // nPointSize is in tenths of a point; the character height is measured
    // against pDC (the screen when null): -(dpi * nPointSize / 720).
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont) const { return GetObject(sizeof(LOGFONT), pLogFont); }
};

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    platform::DcHandle* GetSafeHdc() const { return m_hDC; }

    // Each returns the object of that type that was selected before, or null
    // on failure.
    CBitmap* SelectObject(CBitmap* pBitmap);
    CFont* SelectObject(CFont* pFont);

    COLORREF SetBkColor(COLORREF crColor);
    COLORREF SetTextColor(COLORREF crColor);
    void FillSolidRect(const RECT& rc, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    // Opaque text: the character cells are filled with the background colour.
    // (x, y) is the top-left corner of the first character cell.
    BOOL TextOut(int x, int y, const char* lpszString, int nCount);
    BOOL TextOut(int x, int y, const std::string& str);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    int GetDeviceCaps(int nIndex) const;
    COLORREF GetPixel(int x, int y) const;

    // Used by the backend.
    void Attach(platform::DcHandle* h);
    platform::DcHandle* Detach();

protected:
    platform::DcHandle* m_hDC = nullptr;
};

// The paint bracket of WM_PAINT: begins painting the window on construction
// and ends it on destruction.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

private:
    CWnd* m_pWnd;
};
