// Drawing on a context: solid fills, opaque text and copies of pixels. A
// memory context draws straight into its bitmap's pixels; a painting window
// context draws through its painter. Coordinates are logical pixels; a bitmap
// of a screen with a device pixel ratio of n has n by n pixels for each.
#include "platform/qt/qt_gdi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

using platform::DcHandle;
using platform::GdiHandle;

namespace {
QColor ToQColor(COLORREF cr) {
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

QImage* MemoryTarget(DcHandle* hDC) {
    if (hDC->type != DcHandle::Type::Memory || hDC->pBitmap == nullptr)
        return nullptr;
    return &hDC->pBitmap->image;
}

void FillImage(QImage& image, int x, int y, int cx, int cy, COLORREF clr) {
    // In device pixels, wide enough that no rectangle overflows.
    const long long nScale = platform::qt::ScaleOf(image);
    const int left = int(std::clamp(x * nScale, 0LL, (long long)image.width()));
    const int top = int(std::clamp(y * nScale, 0LL, (long long)image.height()));
    const int right = int(std::clamp((x + (long long)cx) * nScale, 0LL, (long long)image.width()));
    const int bottom =
        int(std::clamp((y + (long long)cy) * nScale, 0LL, (long long)image.height()));
    if (left >= right || top >= bottom)
        return;
    QRgb px = qRgb(GetRValue(clr), GetGValue(clr), GetBValue(clr));
    for (int row = top; row < bottom; ++row) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(pLine + left, pLine + right, px);
    }
}

// A copy of w by h pixels, both rectangles already inside their images.
void CopyRows(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    // The same image may be both ends; copy rows in the order that does not
    // overwrite rows still to be read.
    bool bUpward = &dst == &src && dy > sy;
    std::size_t nBytes = std::size_t(w) * sizeof(QRgb);
    for (int i = 0; i < h; ++i) {
        int row = bUpward ? h - 1 - i : i;
        uchar* pDst = dst.scanLine(dy + row) + std::size_t(dx) * sizeof(QRgb);
        const uchar* pSrc = src.constScanLine(sy + row) + std::size_t(sx) * sizeof(QRgb);
        std::memmove(pDst, pSrc, nBytes);
    }
}

// A copy of w by h logical pixels between images of different scales: each
// destination pixel takes the source pixel it lies on, so a picture doubled
// onto a surface of twice its scale is each pixel repeated 2 by 2.
void CopyScaled(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    const int nDst = platform::qt::ScaleOf(dst), nSrc = platform::qt::ScaleOf(src);
    for (int row = 0; row < h * nDst; ++row) {
        auto* pDst = reinterpret_cast<QRgb*>(dst.scanLine(dy * nDst + row)) + dx * nDst;
        const auto* pSrc =
            reinterpret_cast<const QRgb*>(src.constScanLine(sy * nSrc + row * nSrc / nDst)) +
            sx * nSrc;
        for (int col = 0; col < w * nDst; ++col)
            pDst[col] = pSrc[col * nSrc / nDst];
    }
}

// Narrows a copy to the part whose source lies inside [0, nWidth) by
// [0, nHeight) (for the source) and whose destination does too (for a
// memory destination).
struct BlitRect {
    int dx, dy, sx, sy, w, h;

    void ClipSource(int nWidth, int nHeight) { Clip(sx, sy, dx, dy, nWidth, nHeight); }
    void ClipDestination(int nWidth, int nHeight) { Clip(dx, dy, sx, sy, nWidth, nHeight); }
    bool IsEmpty() const { return w <= 0 || h <= 0; }

private:
    void Clip(int& x, int& y, int& ox, int& oy, int nWidth, int nHeight) {
        if (x < 0) {
            ox -= x;
            w += x;
            x = 0;
        }
        if (y < 0) {
            oy -= y;
            h += y;
            y = 0;
        }
        w = std::min(w, nWidth - x);
        h = std::min(h, nHeight - y);
    }
};
} // namespace

void CDC::FillSolidRect(const RECT& rc, COLORREF clr) {
    FillSolidRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, clr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    if (m_hDC == nullptr)
        return;
    // The framework fills through the background colour and leaves it set.
    m_hDC->crBk = clr;
    if (cx <= 0 || cy <= 0)
        return;
    if (QImage* pImage = MemoryTarget(m_hDC))
        FillImage(*pImage, x, y, cx, cy, clr);
    else if (m_hDC->painter)
        m_hDC->painter->fillRect(QRect(x, y, cx, cy), ToQColor(clr));
}

BOOL CDC::TextOut(int x, int y, const std::string& str) {
    return TextOut(x, y, str.data(), int(str.size()));
}

BOOL CDC::TextOut(int x, int y, const char* lpszString, int nCount) {
    if (m_hDC == nullptr || lpszString == nullptr || nCount < 0)
        return FALSE;
    QImage* pImage = MemoryTarget(m_hDC);
    if (pImage == nullptr && !m_hDC->painter)
        return TRUE; // a reference context: the text goes nowhere
    QString text = QString::fromUtf8(lpszString, nCount);
    QFont font = m_hDC->pFont != nullptr ? m_hDC->pFont->font : platform::qt::SystemFont();
    QFontMetrics metrics(font);
    QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());

    auto draw = [&](QPainter& painter) {
        painter.fillRect(cell, ToQColor(m_hDC->crBk));
        painter.setFont(font);
        painter.setPen(ToQColor(m_hDC->crText));
        painter.drawText(x, y + metrics.ascent(), text);
    };
    if (pImage != nullptr) {
        QPainter painter(pImage);
        draw(painter);
    } else {
        m_hDC->painter->save();
        draw(*m_hDC->painter);
        m_hDC->painter->restore();
    }
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    if (m_hDC == nullptr || pSrcDC == nullptr || dwRop != SRCCOPY || nWidth < 0 || nHeight < 0)
        return FALSE;
    DcHandle* hSrc = pSrcDC->GetSafeHdc();
    if (hSrc == nullptr || MemoryTarget(hSrc) == nullptr)
        return FALSE;
    const GdiHandle& source = *hSrc->pBitmap;
    const int nSrc = platform::qt::ScaleOf(source.image);
    BlitRect r{x, y, xSrc, ySrc, nWidth, nHeight};
    r.ClipSource(source.image.width() / nSrc, source.image.height() / nSrc);

    if (QImage* pTarget = MemoryTarget(m_hDC)) {
        const int nDst = platform::qt::ScaleOf(*pTarget);
        r.ClipDestination(pTarget->width() / nDst, pTarget->height() / nDst);
        if (r.IsEmpty())
            return TRUE;
        QImage readable;
        if (source.bMonochrome)
            readable = platform::qt::ReadableImage(source);
        const QImage& pixels = source.bMonochrome ? readable : source.image;
        if (nSrc == nDst)
            CopyRows(*pTarget, r.dx * nDst, r.dy * nDst, pixels, r.sx * nSrc, r.sy * nSrc,
                     r.w * nDst, r.h * nDst);
        else
            CopyScaled(*pTarget, r.dx, r.dy, pixels, r.sx, r.sy, r.w, r.h);
    } else if (m_hDC->painter && !r.IsEmpty()) {
        // The source rectangle is in the image's own pixels, the target in
        // logical ones: a surface of the window's scale lands pixel for pixel.
        m_hDC->painter->drawImage(QRectF(r.dx, r.dy, r.w, r.h), platform::qt::ReadableImage(source),
                                  QRectF(r.sx * nSrc, r.sy * nSrc, r.w * nSrc, r.h * nSrc));
    }
    return TRUE;
}
