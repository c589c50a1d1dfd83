// Bitmaps: the program's pictures, bitmaps made for a context, and how their
// pixels read back.
#include "platform/qt/qt_gdi.h"

#include "platform/resfile/resfile.h"
#include "platform/resfile/scaled_pictures.h"

#include <QtMath>

#include <climits>
#include <cmath>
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

// Scales told apart to a thousandth: ratios come from the screens, which
// offer a handful of them.
int ScaleKey(qreal dScale) {
    return int(std::lround(dScale * 1000));
}

bool IsLight(QRgb px) {
    return qRed(px) + qGreen(px) + qBlue(px) >= 3 * 128;
}
} // namespace

const QImage& ProgramPicture(UINT id, qreal dScale) {
    static std::map<std::pair<UINT, int>, QImage> cache;
    const std::pair<UINT, int> key(id, ScaleKey(dScale));
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QImage image;
    if (std::optional<res::Image> picture = res::ProgramPictures().Bitmap(id, dScale)) {
        image = ToQImage(*picture, QImage::Format_RGB32);
        image.setDevicePixelRatio(dScale);
    }
    return cache.emplace(key, image).first->second;
}

long long DeviceEdge(long long n, qreal dScale) {
    return (long long)std::floor(double(n) * dScale + 0.5);
}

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

CSize platform::backend::BitmapSize(const GdiHandle& h) {
    return CSize(h.size.width(), h.size.height());
}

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
    h->size = image.size();
    h->nPictureId = nIDResource;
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
    const qreal dScale = hDC != nullptr && !bMonochrome ? hDC->dScale : 1;
    const long long nDeviceWidth = platform::qt::DeviceEdge(nWidth, dScale);
    const long long nDeviceHeight = platform::qt::DeviceEdge(nHeight, dScale);
    if (nDeviceWidth < 1 || nDeviceHeight < 1 || nDeviceWidth > INT_MAX || nDeviceHeight > INT_MAX)
        return FALSE;
    QImage image(int(nDeviceWidth), int(nDeviceHeight), QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.setDevicePixelRatio(dScale);
    image.fill(Qt::black);
    auto* h = new GdiHandle(GdiHandle::Type::Bitmap);
    h->image = std::move(image);
    h->size = QSize(nWidth, nHeight);
    h->bMonochrome = bMonochrome;
    Attach(h);
    return TRUE;
}
