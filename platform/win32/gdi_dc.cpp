// Device contexts: their kinds, the objects selected into them and what a
// fresh context holds.
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_internal.h"

namespace platform {

// Each record wraps one system device context, and its type decides how the destructor gives that
// context back. The constructor records the font, and for a memory context the bitmap, that the
// context already holds; the destructor selects these back before letting the context go. CDC and
// CPaintDC make their records through this constructor, which raises the live count that the
// destructor lowers.
DcHandle::DcHandle(Type t, HDC h, HWND hOwner) : type(t), hDC(h), hWnd(hOwner) {
    AdjustLiveGdiCount(+1);
    if (type == Type::Memory) {
        auto* hBitmap =
            new GdiHandle(GdiHandle::Type::Bitmap, ::GetCurrentObject(hDC, OBJ_BITMAP), false);
        hBitmap->pSelectedInto = this;
        defaultBitmap.Attach(hBitmap);
        pBitmap = hBitmap;
    }
    auto* hFont = new GdiHandle(GdiHandle::Type::Font, ::GetCurrentObject(hDC, OBJ_FONT), false);
    hFont->nFontSelections = 1;
    defaultFont.Attach(hFont);
    pFont = hFont;
}

// The context gets its own objects back first, so that ours are no longer
// selected anywhere when they are deleted.
DcHandle::~DcHandle() {
    // Only a memory context recorded a default bitmap; the other types have just their font to
    // restore.
    if (defaultBitmap.GetSafeHandle() != nullptr)
        ::SelectObject(hDC, defaultBitmap.GetSafeHandle()->hObject);
    ::SelectObject(hDC, defaultFont.GetSafeHandle()->hObject);
    SelectOut(pBitmap);
    SelectOut(pFont);
    switch (type) {
    case Type::Memory:
        ::DeleteDC(hDC);
        break;
    case Type::Window:
        ::ReleaseDC(hWnd, hDC);
        break;
    case Type::Paint:
        ::EndPaint(hWnd, &ps);
        break;
    case Type::Borrowed:
        // A borrowed context still belongs to whoever passed it to WrapDc, so only the record
        // goes.
        break;
    }
    AdjustLiveGdiCount(-1);
}

DcHandle* WrapDc(HDC hDC) {
    return new DcHandle(DcHandle::Type::Borrowed, hDC, nullptr);
}

void UnwrapDc(DcHandle* h) {
    delete h;
}

bool backend::SelectIntoDc(DcHandle* hDC, GdiHandle* h) {
    return ::SelectObject(hDC->hDC, h->hObject) != nullptr;
}

} // namespace platform

using platform::DcHandle;
using platform::GdiHandle;

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC != nullptr)
        return FALSE;
    // Without a source context the system makes one compatible with the screen.
    HDC hDC = ::CreateCompatibleDC(pDC != nullptr && pDC->m_hDC ? pDC->m_hDC->hDC : nullptr);
    if (hDC == nullptr)
        return FALSE;
    m_hDC = new DcHandle(DcHandle::Type::Memory, hDC, nullptr);
    return TRUE;
}

int CDC::GetDeviceCaps(int nIndex) const {
    return m_hDC != nullptr ? ::GetDeviceCaps(m_hDC->hDC, nIndex) : 0;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        return;
    PAINTSTRUCT ps{};
    HDC hDC = ::BeginPaint(hWnd, &ps);
    if (hDC == nullptr)
        return;
    auto* h = new DcHandle(DcHandle::Type::Paint, hDC, hWnd);
    // EndPaint needs the structure BeginPaint filled, so the record keeps it until its destructor
    // runs.
    h->ps = ps;
    Attach(h);
}

CPaintDC::~CPaintDC() {
    // Deleting the record is what ends the painting, through its Paint type.
    delete Detach();
}
