// Bitmaps and fonts: their lifetime, their owners and what GetObject reports.
#include "platform/qt/qt_gdi.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
int g_nLiveObjects = 0;
} // namespace

int LiveGdiObjectCount() {
    return g_nLiveObjects;
}

namespace qt {
void AdjustLiveCount(int nDelta) {
    g_nLiveObjects += nDelta;
}
} // namespace qt

GdiHandle::GdiHandle(Type t) : type(t) {
    qt::AdjustLiveCount(+1);
}
GdiHandle::~GdiHandle() {
    qt::AdjustLiveCount(-1);
}

} // namespace platform

using platform::GdiHandle;

CGdiObject::~CGdiObject() {
    if (m_hObject == nullptr)
        return;
    // Still selected: the context keeps drawing with it and frees it when it
    // is selected out, so that the context never holds a freed object.
    if (m_hObject->IsSelected()) {
        m_hObject->pOwner = nullptr;
        m_hObject->bOrphaned = true;
        return;
    }
    delete m_hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr || m_hObject->IsSelected())
        return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}

void CGdiObject::Attach(GdiHandle* h) {
    m_hObject = h;
    if (h != nullptr)
        h->pOwner = this;
}

GdiHandle* CGdiObject::Detach() {
    GdiHandle* h = m_hObject;
    if (h != nullptr)
        h->pOwner = nullptr;
    m_hObject = nullptr;
    return h;
}

namespace {
// Copies at most nCount bytes of the description; without a buffer, reports
// the size of the whole description.
template <class T> int CopyDescription(const T& description, int nCount, void* pObject) {
    if (pObject == nullptr)
        return int(sizeof(T));
    if (nCount <= 0)
        return 0;
    std::size_t nBytes = std::min(std::size_t(nCount), sizeof(T));
    std::memcpy(pObject, &description, nBytes);
    return int(nBytes);
}

BITMAP DescribeBitmap(const GdiHandle& h) {
    BITMAP bm{};
    bm.bmWidth = h.image.width() / platform::qt::ScaleOf(h.image);
    bm.bmHeight = h.image.height() / platform::qt::ScaleOf(h.image);
    bm.bmBitsPixel = h.bMonochrome ? 1 : 32;
    bm.bmPlanes = 1;
    // Device bitmaps report rows padded to whole 16-bit words.
    bm.bmWidthBytes = (bm.bmWidth * bm.bmBitsPixel + 15) / 16 * 2;
    bm.bmBits = nullptr;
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
