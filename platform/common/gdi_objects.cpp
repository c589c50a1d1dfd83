// Bitmaps and fonts: how many are alive, and who owns them.
#include "backend/gdi.h"
#include "platform/common/gdi_backend.h"

namespace platform {

namespace {
int g_nLiveObjects = 0;
} // namespace

int LiveGdiObjectCount() {
    return g_nLiveObjects;
}

void AdjustLiveGdiCount(int nDelta) {
    g_nLiveObjects += nDelta;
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
