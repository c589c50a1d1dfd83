// Bitmaps and fonts: their records and what GetObject reports.
#include "platform/web/web_gdi.h"

#include <algorithm>
#include <cstring>

namespace platform {
GdiHandle::GdiHandle(Type t) : type(t) {
    AdjustLiveGdiCount(+1);
}
GdiHandle::~GdiHandle() {
    AdjustLiveGdiCount(-1);
}
} // namespace platform

using platform::GdiHandle;

namespace {
// Copies at most nCount bytes of the description; without a buffer, reports
// the size of the whole description.
template <class T> int CopyDescription(const T& description, int nCount, void* pObject) {
    if (pObject == nullptr)
        return int(sizeof(T));
    if (nCount <= 0)
        return 0;
    const std::size_t nBytes = std::min(std::size_t(nCount), sizeof(T));
    std::memcpy(pObject, &description, nBytes);
    return int(nBytes);
}

BITMAP DescribeBitmap(const GdiHandle& h) {
    BITMAP bm{};
    bm.bmWidth = h.pixels.width;
    bm.bmHeight = h.pixels.height;
    bm.bmBitsPixel = h.bMonochrome ? 1 : 32;
    bm.bmPlanes = 1;
    // Device bitmaps report rows padded to whole 16-bit words.
    bm.bmWidthBytes = (bm.bmWidth * bm.bmBitsPixel + 15) / 16 * 2;
    return bm;
}
} // namespace

int CGdiObject::GetObject(int nCount, void* pObject) const {
    if (m_hObject == nullptr)
        return 0;
    if (m_hObject->type == GdiHandle::Type::Bitmap)
        return CopyDescription(DescribeBitmap(*m_hObject), nCount, pObject);
    return CopyDescription(m_hObject->logFont, nCount, pObject);
}
