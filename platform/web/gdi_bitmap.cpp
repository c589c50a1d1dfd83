// Bitmaps: the program's pictures and bitmaps made for a context.
#include "platform/web/web_gdi.h"

#include "platform/resfile/resfile.h"

#include <map>

namespace {
// The pictures decoded once; every bitmap loaded from one copies its pixels.
const platform::Pixels& ProgramBitmap(UINT id) {
    static std::map<UINT, platform::Pixels> cache;
    auto it = cache.find(id);
    if (it != cache.end())
        return it->second;
    platform::Pixels pixels;
    if (auto decoded = platform::res::ProgramResources().Bitmap(id)) {
        pixels.width = decoded->width;
        pixels.height = decoded->height;
        pixels.data = std::move(decoded->pixels);
        for (std::uint32_t& px : pixels.data)
            px |= 0xFF000000u;
    }
    return cache.emplace(id, std::move(pixels)).first->second;
}

bool IsLight(std::uint32_t px) {
    return int((px >> 16) & 0xFF) + int((px >> 8) & 0xFF) + int(px & 0xFF) >= 3 * 128;
}
} // namespace

namespace platform::web {
std::uint32_t ReadablePixel(const GdiHandle& bitmap, std::uint32_t px) {
    if (!bitmap.bMonochrome)
        return px;
    return IsLight(px) ? 0xFFFFFFFFu : 0xFF000000u;
}
} // namespace platform::web

using platform::GdiHandle;

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    if (m_hObject != nullptr)
        return FALSE;
    const platform::Pixels& pixels = ProgramBitmap(nIDResource);
    if (pixels.data.empty())
        return FALSE;
    auto* h = new GdiHandle(GdiHandle::Type::Bitmap);
    h->pixels = pixels;
    Attach(h);
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    if (m_hObject != nullptr || nWidth < 0 || nHeight < 0)
        return FALSE;
    // A memory context still holding its default bitmap is monochrome, and so
    // is what is made compatible with it; so is any bitmap without pixels,
    // which becomes 1 by 1.
    const platform::DcHandle* hDC = pDC != nullptr ? pDC->GetSafeHdc() : nullptr;
    bool bMonochrome = hDC != nullptr && hDC->pBitmap != nullptr && hDC->pBitmap->bMonochrome;
    if (nWidth == 0 || nHeight == 0) {
        nWidth = nHeight = 1;
        bMonochrome = true;
    }
    // Beyond what the program's memory could ever hold.
    if (std::size_t(nWidth) * std::size_t(nHeight) > (std::size_t(1) << 28))
        return FALSE;
    auto* h = new GdiHandle(GdiHandle::Type::Bitmap);
    h->pixels.width = nWidth;
    h->pixels.height = nHeight;
    h->pixels.data.assign(std::size_t(nWidth) * std::size_t(nHeight), 0xFF000000u);
    h->bMonochrome = bMonochrome;
    Attach(h);
    return TRUE;
}

CSize platform::backend::BitmapSize(const GdiHandle& h) {
    return CSize(h.pixels.width, h.pixels.height);
}
