// Device contexts: creation, where they draw, colours, measurements and the
// paint bracket.
#include "platform/web/web_gdi.h"
#include "platform/web/web_window.h"

namespace platform {

// A memory context starts with a one-pixel monochrome bitmap of its own, so CreateCompatibleBitmap
// yields monochrome bitmaps from it until another bitmap is selected. Both kinds of context start
// with a system font.
DcHandle::DcHandle(Type t) : type(t) {
    AdjustLiveGdiCount(+1);
    if (type == Type::Memory) {
        auto* hBitmap = new GdiHandle(GdiHandle::Type::Bitmap);
        hBitmap->pixels.width = hBitmap->pixels.height = 1;
        hBitmap->pixels.data.assign(1, 0xFF000000u);
        hBitmap->bMonochrome = true;
        hBitmap->pSelectedInto = this;
        defaultBitmap.Attach(hBitmap);
        pBitmap = hBitmap;
    }
    GdiHandle* hFont = web::NewSystemFont();
    hFont->nFontSelections = 1;
    defaultFont.Attach(hFont);
    pFont = hFont;
}

// Deselects in the body, while the default bitmap and font still exist; as members they are
// destroyed only after it.
DcHandle::~DcHandle() {
    SelectOut(pBitmap);
    SelectOut(pFont);
    AdjustLiveGdiCount(-1);
}

// A context here is the record itself: selecting into it cannot fail.
bool backend::SelectIntoDc(DcHandle* /*hDC*/, GdiHandle* /*h*/) {
    return true;
}

namespace web {

DcHandle* CreateWindowDc(WndHandle* h, bool bPainting) {
    auto* hDC = new DcHandle(DcHandle::Type::Window);
    hDC->pWnd = h;
    hDC->bPainting = bPainting;
    return hDC;
}

// Finds the pixels to draw into, the origin to add to drawing coordinates and the clip rectangle,
// whose right and bottom are exclusive. On false there is nowhere to draw, which TextOut and
// BitBlt still report as success.
bool TargetOf(const DcHandle* hDC, Target& t) {
    if (hDC->type == DcHandle::Type::Memory) {
        if (hDC->pBitmap == nullptr)
            return false;
        t.pPixels = &hDC->pBitmap->pixels;
        t.nOriginX = t.nOriginY = t.nClipLeft = t.nClipTop = 0;
        t.nClipRight = t.pPixels->width;
        t.nClipBottom = t.pPixels->height;
        return true;
    }
    WndHandle* h = hDC->pWnd;
    if (!hDC->bPainting || !IsLive(h))
        return false;
    WndHandle* pTop = TopOf(h);
    if (pTop->surface.data.empty())
        return false;
    t.pPixels = &pTop->surface;
    ClientOrigin(h, t.nOriginX, t.nOriginY);
    // With the origin at 30, a client width of 100 and a surface 120 wide, the clip runs from 30
    // to min(120, 130) = 120.
    t.nClipLeft = std::max(0, t.nOriginX);
    t.nClipTop = std::max(0, t.nOriginY);
    t.nClipRight = std::min(t.pPixels->width, t.nOriginX + ClientWidth(h));
    t.nClipBottom = std::min(t.pPixels->height, t.nOriginY + ClientHeight(h));
    // A child is also clipped to each parent's client area.
    for (WndHandle* p = h->pParent; p; p = p->pParent) {
        int px = 0, py = 0;
        ClientOrigin(p, px, py);
        // Each step can only shrink the clip. It may end with right below left, which Fill and
        // BitBlt treat as empty.
        t.nClipLeft = std::max(t.nClipLeft, px);
        t.nClipTop = std::max(t.nClipTop, py);
        t.nClipRight = std::min(t.nClipRight, px + ClientWidth(p));
        t.nClipBottom = std::min(t.nClipBottom, py + ClientHeight(p));
    }
    return true;
}

} // namespace web
} // namespace platform

using platform::DcHandle;
namespace pw = platform::web;

BOOL CDC::CreateCompatibleDC(CDC* /*pDC*/) {
    if (m_hDC != nullptr)
        return FALSE;
    m_hDC = new DcHandle(DcHandle::Type::Memory);
    return TRUE;
}

int CDC::GetDeviceCaps(int nIndex) const {
    if (m_hDC == nullptr)
        return 0;
    // The same value CreatePointFont falls back on without a context, so both routes give equal
    // font sizes.
    if (nIndex == LOGPIXELSY || nIndex == LOGPIXELSX)
        return pw::kDpi;
    return 0;
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (m_hDC == nullptr || m_hDC->type != DcHandle::Type::Memory || m_hDC->pBitmap == nullptr)
        return platform::kClrInvalid;
    const platform::Pixels& p = m_hDC->pBitmap->pixels;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height)
        return platform::kClrInvalid;
    // A monochrome bitmap keeps full colours and is reduced on reading: 0xFF404040 sums to 192,
    // below 384, and reads as black.
    const std::uint32_t px =
        pw::ReadablePixel(*m_hDC->pBitmap, p.data[std::size_t(y) * p.width + x]);
    // Pixels hold red above blue, a COLORREF the reverse: 0xFF112233 becomes 0x00332211.
    return RGB(BYTE(px >> 16), BYTE(px >> 8), BYTE(px));
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (m_pWnd && platform::IsLive(m_pWnd->m_hWnd))
        Attach(pw::CreateWindowDc(m_pWnd->m_hWnd, true));
}

CPaintDC::~CPaintDC() {
    delete Detach();
}
