// Drawing on a context: solid fills, opaque text and copies of pixels. A
// memory context draws straight into its bitmap's pixels; a painting window
// context draws through its painter. Coordinates are logical pixels; a bitmap
// of a screen with a device pixel ratio of r has about r by r pixels for
// each, a logical edge falling on the device pixel DeviceEdge names.
#include "platform/qt/qt_gdi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using platform::DcHandle;
using platform::GdiHandle;

namespace {
QColor ToQColor(COLORREF cr) {
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// The bitmap a memory context reads from, or null.
const GdiHandle* MemorySource(const DcHandle* hDC) {
    if (hDC->type != DcHandle::Type::Memory || hDC->pBitmap == nullptr)
        return nullptr;
    return hDC->pBitmap;
}

// The pixels a memory context draws into, or null. A picture drawn into is a
// picture no more: from then on it shows its own pixels at every scale.
QImage* MemoryTarget(DcHandle* hDC) {
    if (hDC->type != DcHandle::Type::Memory || hDC->pBitmap == nullptr)
        return nullptr;
    hDC->pBitmap->nPictureId = 0;
    return &hDC->pBitmap->image;
}

// Device pixel of logical coordinate n in an image, kept inside [0, nLimit].
int DeviceClamped(long long n, qreal dScale, int nLimit) {
    return int(std::clamp(platform::qt::DeviceEdge(n, dScale), 0LL, (long long)nLimit));
}

// The pixels of a bitmap as they are copied onto something of scale dScale:
// a program's picture as drawn for that scale, a monochrome bitmap in black
// and white (made in readable), any other bitmap its own pixels.
const QImage& SourcePixels(const GdiHandle& bitmap, qreal dScale, QImage& readable) {
    if (bitmap.nPictureId != 0 && dScale != platform::qt::ScaleOf(bitmap.image)) {
        const QImage& picture = platform::qt::ProgramPicture(bitmap.nPictureId, dScale);
        if (!picture.isNull())
            return picture;
    }
    if (!bitmap.bMonochrome)
        return bitmap.image;
    readable = platform::qt::ReadableImage(bitmap);
    return readable;
}

void FillImage(QImage& image, int x, int y, int cx, int cy, COLORREF clr) {
    // In device pixels, wide enough that no rectangle overflows.
    const qreal dScale = platform::qt::ScaleOf(image);
    const int left = DeviceClamped(x, dScale, image.width());
    const int top = DeviceClamped(y, dScale, image.height());
    const int right = DeviceClamped(x + (long long)cx, dScale, image.width());
    const int bottom = DeviceClamped(y + (long long)cy, dScale, image.height());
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

// The source pixel under the centre of destination pixel nDevice, of a copy
// from logical nFrom to logical nTo, inside [0, nLimit).
int SourceUnder(int nDevice, qreal dDst, int nTo, int nFrom, qreal dSrc, int nLimit) {
    const double dLogical = (nDevice + 0.5) / dDst - nTo + nFrom;
    return std::clamp(int(std::floor(dLogical * dSrc)), 0, nLimit - 1);
}

// A copy of w by h logical pixels between images of different scales: each
// destination pixel takes the source pixel it lies on, so a bitmap doubled
// onto a surface of twice its scale is each pixel repeated 2 by 2.
void CopyScaled(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    const qreal dDst = platform::qt::ScaleOf(dst), dSrc = platform::qt::ScaleOf(src);
    const int left = DeviceClamped(dx, dDst, dst.width());
    const int right = DeviceClamped(dx + (long long)w, dDst, dst.width());
    const int top = DeviceClamped(dy, dDst, dst.height());
    const int bottom = DeviceClamped(dy + (long long)h, dDst, dst.height());
    std::vector<int> columns;
    for (int col = left; col < right; ++col)
        columns.push_back(SourceUnder(col, dDst, dx, sx, dSrc, src.width()));
    for (int row = top; row < bottom; ++row) {
        auto* pDst = reinterpret_cast<QRgb*>(dst.scanLine(row));
        const auto* pSrc = reinterpret_cast<const QRgb*>(
            src.constScanLine(SourceUnder(row, dDst, dy, sy, dSrc, src.height())));
        for (int col = left; col < right; ++col)
            pDst[col] = pSrc[columns[std::size_t(col - left)]];
    }
}

// A copy of w by h logical pixels between images of one scale: pixel for
// pixel, from the device pixel where each rectangle starts.
void CopySameScale(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
    const qreal dScale = platform::qt::ScaleOf(dst);
    const int nDx = DeviceClamped(dx, dScale, dst.width());
    const int nDy = DeviceClamped(dy, dScale, dst.height());
    const int nSx = DeviceClamped(sx, dScale, src.width());
    const int nSy = DeviceClamped(sy, dScale, src.height());
    // At a fractional scale two rectangles of one logical size may differ by
    // a device pixel; the copy takes what both have.
    const int nW = std::min({DeviceClamped(dx + (long long)w, dScale, dst.width()) - nDx,
                             DeviceClamped(sx + (long long)w, dScale, src.width()) - nSx,
                             dst.width() - nDx, src.width() - nSx});
    const int nH = std::min({DeviceClamped(dy + (long long)h, dScale, dst.height()) - nDy,
                             DeviceClamped(sy + (long long)h, dScale, src.height()) - nSy,
                             dst.height() - nDy, src.height() - nSy});
    if (nW > 0 && nH > 0)
        CopyRows(dst, nDx, nDy, src, nSx, nSy, nW, nH);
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
    if (hSrc == nullptr || MemorySource(hSrc) == nullptr)
        return FALSE;
    const GdiHandle& source = *MemorySource(hSrc);
    BlitRect r{x, y, xSrc, ySrc, nWidth, nHeight};
    r.ClipSource(source.size.width(), source.size.height());

    QImage readable;
    if (MemorySource(m_hDC) != nullptr) {
        const QSize target = m_hDC->pBitmap->size;
        r.ClipDestination(target.width(), target.height());
        if (r.IsEmpty())
            return TRUE;
        QImage& dst = *MemoryTarget(m_hDC);
        const QImage& pixels = SourcePixels(source, platform::qt::ScaleOf(dst), readable);
        if (platform::qt::ScaleOf(pixels) == platform::qt::ScaleOf(dst))
            CopySameScale(dst, r.dx, r.dy, pixels, r.sx, r.sy, r.w, r.h);
        else
            CopyScaled(dst, r.dx, r.dy, pixels, r.sx, r.sy, r.w, r.h);
    } else if (m_hDC->painter && !r.IsEmpty()) {
        // The source rectangle is in the image's own pixels, the target in
        // logical ones: a surface of the window's scale lands pixel for pixel.
        const QImage& pixels = SourcePixels(source, m_hDC->dScale, readable);
        const qreal dSrc = platform::qt::ScaleOf(pixels);
        m_hDC->painter->drawImage(QRectF(r.dx, r.dy, r.w, r.h), pixels,
                                  QRectF(r.sx * dSrc, r.sy * dSrc, r.w * dSrc, r.h * dSrc));
    }
    return TRUE;
}
