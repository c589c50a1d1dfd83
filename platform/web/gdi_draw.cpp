// Drawing on a context: solid fills, opaque text and copies of pixels, all
// straight into pixels in the program's memory; only text asks the page's
// canvas, which knows the fonts.
#include "platform/web/js_bridge.h"
#include "platform/web/web_gdi.h"

#include <algorithm>
#include <cstring>

using platform::DcHandle;
using platform::GdiHandle;
namespace pw = platform::web;

namespace {
std::uint32_t ToPixel(COLORREF cr) {
    return 0xFF000000u | (std::uint32_t(GetRValue(cr)) << 16) |
           (std::uint32_t(GetGValue(cr)) << 8) | GetBValue(cr);
}
} // namespace

namespace platform::web {
void Fill(const Target& t, int x, int y, int cx, int cy, std::uint32_t px) {
    // Wide enough that no rectangle overflows.
    const long long left = std::max<long long>(t.nClipLeft, (long long)t.nOriginX + x);
    const long long top = std::max<long long>(t.nClipTop, (long long)t.nOriginY + y);
    const long long right = std::min<long long>(t.nClipRight, (long long)t.nOriginX + x + cx);
    const long long bottom = std::min<long long>(t.nClipBottom, (long long)t.nOriginY + y + cy);
    for (long long row = top; row < bottom; ++row) {
        std::uint32_t* pLine = t.pPixels->data.data() + row * t.pPixels->width;
        std::fill(pLine + left, pLine + std::max(left, right), px);
    }
}
} // namespace platform::web

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    if (m_hDC == nullptr)
        return;
    // The framework fills through the background colour and leaves it set.
    m_hDC->crBk = clr;
    pw::Target t;
    if (cx > 0 && cy > 0 && pw::TargetOf(m_hDC, t))
        pw::Fill(t, x, y, cx, cy, ToPixel(clr));
}

BOOL CDC::TextOut(int x, int y, const char* lpszString, int nCount) {
    if (m_hDC == nullptr || lpszString == nullptr || nCount < 0)
        return FALSE;
    pw::Target t;
    if (!pw::TargetOf(m_hDC, t))
        return TRUE; // a reference context: the text goes nowhere
    const std::string text(lpszString, std::size_t(nCount));
    const std::string font =
        m_hDC->pFont != nullptr ? pw::CssFont(*m_hDC->pFont) : std::string("16px sans-serif");
    js_text_draw(font.c_str(), text.c_str(), t.pPixels->data.data(), t.pPixels->width,
                 t.pPixels->height, t.nOriginX + x, t.nOriginY + y, t.nClipLeft, t.nClipTop,
                 t.nClipRight, t.nClipBottom, ToPixel(m_hDC->crText), ToPixel(m_hDC->crBk));
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    if (m_hDC == nullptr || pSrcDC == nullptr || dwRop != SRCCOPY || nWidth < 0 || nHeight < 0)
        return FALSE;
    DcHandle* hSrc = pSrcDC->GetSafeHdc();
    if (hSrc == nullptr || hSrc->type != DcHandle::Type::Memory || hSrc->pBitmap == nullptr)
        return FALSE;
    const GdiHandle& source = *hSrc->pBitmap;
    pw::Target t;
    if (!pw::TargetOf(m_hDC, t))
        return TRUE;
    // The part whose source lies in the source bitmap and whose destination
    // lies in the clip rectangle.
    int dx = t.nOriginX + x, dy = t.nOriginY + y, sx = xSrc, sy = ySrc, w = nWidth, h = nHeight;
    auto clip = [&](int& a, int& oa, int& len, int lo, int hi) {
        if (a < lo) {
            oa += lo - a;
            len -= lo - a;
            a = lo;
        }
        len = std::min(len, hi - a);
    };
    clip(sx, dx, w, 0, source.pixels.width);
    clip(sy, dy, h, 0, source.pixels.height);
    clip(dx, sx, w, t.nClipLeft, t.nClipRight);
    clip(dy, sy, h, t.nClipTop, t.nClipBottom);
    if (w <= 0 || h <= 0)
        return TRUE;
    // The same bitmap may be both ends; copy rows in the order that does not
    // overwrite rows still to be read.
    const bool bSame = &source.pixels == t.pPixels;
    const bool bUpward = bSame && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = bUpward ? h - 1 - i : i;
        std::uint32_t* pDst =
            t.pPixels->data.data() + std::size_t(dy + row) * t.pPixels->width + dx;
        const std::uint32_t* pSrc =
            source.pixels.data.data() + std::size_t(sy + row) * source.pixels.width + sx;
        if (source.bMonochrome) {
            for (int col = 0; col < w; ++col)
                pDst[col] = pw::ReadablePixel(source, pSrc[col]);
        } else {
            std::memmove(pDst, pSrc, std::size_t(w) * sizeof(std::uint32_t));
        }
    }
    return TRUE;
}
