// Drawing records of the backends that keep their own (Qt, the browser): the
// count of bitmaps and fonts, what GetObject reports of them, and a
// context's colours.
#include "backend/gdi.h"
#include "platform/common/gdi_backend.h"

#include <algorithm>
#include <cstring>

namespace platform {

GdiRecord::GdiRecord(Type t) : type(t) {
    AdjustLiveGdiCount(+1);
}
GdiRecord::~GdiRecord() {
    AdjustLiveGdiCount(-1);
}

} // namespace platform

using platform::GdiHandle;

COLORREF CDC::SetBkColor(COLORREF crColor) {
    if (m_hDC == nullptr)
        return platform::kClrInvalid;
    const COLORREF crOld = m_hDC->crBk;
    m_hDC->crBk = crColor;
    return crOld;
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    if (m_hDC == nullptr)
        return platform::kClrInvalid;
    const COLORREF crOld = m_hDC->crText;
    m_hDC->crText = crColor;
    return crOld;
}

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
    const CSize size = platform::backend::BitmapSize(h);
    bm.bmWidth = size.cx;
    bm.bmHeight = size.cy;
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
