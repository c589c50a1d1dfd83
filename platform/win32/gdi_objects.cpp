// Bitmaps and fonts: their records, what GetObject reports and how they are
// made.
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_internal.h"

#include <iterator>

namespace platform {

GdiHandle::GdiHandle(Type t, HGDIOBJ h, bool bOwns) : type(t), hObject(h), bOwnsObject(bOwns) {
    AdjustLiveGdiCount(+1);
}

GdiHandle::~GdiHandle() {
    if (bOwnsObject && hObject)
        ::DeleteObject(hObject);
    AdjustLiveGdiCount(-1);
}

} // namespace platform

using platform::GdiHandle;

// The callers' records are the window system's narrow ones (BITMAP, LOGFONT).
int CGdiObject::GetObject(int nCount, void* pObject) const {
    if (m_hObject == nullptr || m_hObject->hObject == nullptr)
        return 0;
    return ::GetObjectA(m_hObject->hObject, nCount, pObject);
}

// A section of memory rather than a bitmap of the display: a board loads a
// hundred of them at once, and drawing from either kind is the same BitBlt.
BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    if (m_hObject != nullptr)
        return FALSE;
    auto hBitmap = static_cast<HBITMAP>(::LoadImageW(platform::win32::Instance(),
                                                     MAKEINTRESOURCEW(nIDResource), IMAGE_BITMAP, 0,
                                                     0, LR_CREATEDIBSECTION));
    if (hBitmap == nullptr)
        return FALSE;
    Attach(new GdiHandle(GdiHandle::Type::Bitmap, hBitmap, true));
    return TRUE;
}

// A bitmap without pixels is the window system's 1 by 1 monochrome one.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    if (m_hObject != nullptr || pDC == nullptr || pDC->GetSafeHdc() == nullptr || nWidth < 0 ||
        nHeight < 0)
        return FALSE;
    HBITMAP hBitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc()->hDC, nWidth, nHeight);
    if (hBitmap == nullptr)
        return FALSE;
    Attach(new GdiHandle(GdiHandle::Type::Bitmap, hBitmap, true));
    return TRUE;
}

// Tenths of a point at 72 points an inch, measured against the context;
// negative: the height of the characters without internal leading.
BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
    if (m_hObject != nullptr)
        return FALSE;
    int nDpi = 0;
    if (pDC != nullptr && pDC->GetSafeHdc() != nullptr) {
        nDpi = pDC->GetDeviceCaps(LOGPIXELSY);
    } else {
        HDC hScreen = ::GetDC(nullptr);
        nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSY);
        ::ReleaseDC(nullptr, hScreen);
    }
    LOGFONTW lf{};
    lf.lfHeight = -(nDpi * nPointSize / 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName != nullptr)
        platform::win32::WideFromUtf8(lpszFaceName)
            .copy(lf.lfFaceName, std::size(lf.lfFaceName) - 1);
    HFONT hFont = ::CreateFontIndirectW(&lf);
    if (hFont == nullptr)
        return FALSE;
    Attach(new GdiHandle(GdiHandle::Type::Font, hFont, true));
    return TRUE;
}
