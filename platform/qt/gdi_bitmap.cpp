// Bitmaps: the program's pictures, bitmaps made for a context, and how their
// pixels read back.
#include "platform/qt/qt_gdi.h"

#include "platform/resfile/resfile.h"

#include <climits>
#include <map>

namespace platform::qt {

namespace {
// The pictures decoded once; every bitmap loaded from one shares its pixels
// until it is drawn into.
const QImage& ProgramBitmap(UINT id) {
    static std::map<UINT, QImage> cache;
    auto it = cache.find(id);
    if (it != cache.end())
        return it->second;
    QImage image;
    if (std::optional<res::Image> decoded = res::ProgramResources().Bitmap(id))
        image = ToQImage(*decoded, QImage::Format_RGB32);
    return cache.emplace(id, image).first->second;
}

bool IsLight(QRgb px) {
    return qRed(px) + qGreen(px) + qBlue(px) >= 3 * 128;
}
} // namespace

QImage ToQImage(const res::Image& image, QImage::Format format) {
    QImage out(image.width, image.height, format);
    // Opaque formats want the alpha byte set, whatever the source holds.
    const std::uint32_t alpha = out.hasAlphaChannel() ? 0 : 0xFF000000u;
    for (int y = 0; y < image.height; ++y) {
        auto* pLine = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        const std::uint32_t* pSrc = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        for (int x = 0; x < image.width; ++x)
            pLine[x] = alpha | pSrc[x];
    }
    return out;
}

QRgb ReadablePixel(const GdiHandle& bitmap, QRgb px) {
    if (!bitmap.bMonochrome)
        return px;
    return IsLight(px) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

QImage ReadableImage(const GdiHandle& bitmap) {
    if (!bitmap.bMonochrome)
        return bitmap.image;
    QImage image = bitmap.image;
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pLine[x] = ReadablePixel(bitmap, pLine[x]);
    }
    return image;
}

QImage ImageOf(const CBitmap& bitmap) {
    const GdiHandle* h = bitmap.GetSafeHandle();
    if (h == nullptr || h->type != GdiHandle::Type::Bitmap)
        return QImage();
    return ReadableImage(*h);
}

} // namespace platform::qt

using platform::DcHandle;
using platform::GdiHandle;

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    if (m_hObject != nullptr)
        return FALSE;
    const QImage& image = platform::qt::ProgramBitmap(nIDResource);
    if (image.isNull())
        return FALSE;
    auto* h = new GdiHandle(GdiHandle::Type::Bitmap);
    h->image = image;
    Attach(h);
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    if (m_hObject != nullptr || nWidth < 0 || nHeight < 0)
        return FALSE;
    // A memory context still holding its default bitmap is monochrome, and so
    // is what is made compatible with it; so is any bitmap without pixels,
    // which becomes 1 by 1.
    const DcHandle* hDC = pDC != nullptr ? pDC->GetSafeHdc() : nullptr;
    bool bMonochrome = hDC != nullptr && hDC->pBitmap != nullptr && hDC->pBitmap->bMonochrome;
    if (nWidth == 0 || nHeight == 0) {
        nWidth = nHeight = 1;
        bMonochrome = true;
    }
    // A colour bitmap has the device pixels of the context's screen.
    const int nScale = hDC != nullptr && !bMonochrome ? hDC->nScale : 1;
    if (nWidth > INT_MAX / nScale || nHeight > INT_MAX / nScale)
        return FALSE;
    QImage image(nWidth * nScale, nHeight * nScale, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.setDevicePixelRatio(nScale);
    image.fill(Qt::black);
    auto* h = new GdiHandle(GdiHandle::Type::Bitmap);
    h->image = std::move(image);
    h->bMonochrome = bMonochrome;
    Attach(h);
    return TRUE;
}
