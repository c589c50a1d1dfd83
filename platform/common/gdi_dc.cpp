// Device contexts: their lifetime and the bitmaps and fonts selected into them.
#include "backend/gdi.h"
#include "platform/common/gdi_backend.h"

namespace platform {

// A bitmap records the one context holding it, while a font counts its selections: a font in two
// contexts drops from 2 to 1 here and stays alive. May free h, so callers must not use it
// afterwards.
void SelectOut(GdiHandle* h) {
    if (h == nullptr)
        return;
    if (h->type == GdiHandle::Type::Bitmap)
        h->pSelectedInto = nullptr;
    else
        --h->nFontSelections;
    if (h->bOrphaned && !h->IsSelected())
        delete h;
}

} // namespace platform

using platform::DcHandle;
using platform::GdiHandle;

CDC::~CDC() {
    delete m_hDC;
}

// The context owns h from here on and deletes it in DeleteDC or the destructor.
void CDC::Attach(DcHandle* h) {
    m_hDC = h;
}

DcHandle* CDC::Detach() {
    DcHandle* h = m_hDC;
    m_hDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr)
        return FALSE;
    // Detaching first leaves m_hDC null, so the destructor does not delete the record again.
    delete Detach();
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (m_hDC == nullptr || m_hDC->type != DcHandle::Type::Memory || pBitmap == nullptr)
        return nullptr;
    GdiHandle* h = pBitmap->GetSafeHandle();
    if (h == nullptr || h->type != GdiHandle::Type::Bitmap)
        return nullptr;
    if (h->pSelectedInto == m_hDC)
        return pBitmap;
    // A bitmap can be in one context at a time.
    if (h->pSelectedInto != nullptr || !platform::backend::SelectIntoDc(m_hDC, h))
        return nullptr;
    GdiHandle* hOld = m_hDC->pBitmap;
    // The owner is read before SelectOut, which may free hOld. It is null for an orphaned bitmap,
    // so null can also follow a successful selection.
    CBitmap* pOld = hOld != nullptr ? dynamic_cast<CBitmap*>(hOld->pOwner) : nullptr;
    h->pSelectedInto = m_hDC;
    m_hDC->pBitmap = h;
    platform::SelectOut(hOld);
    return pOld;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (m_hDC == nullptr || pFont == nullptr)
        return nullptr;
    GdiHandle* h = pFont->GetSafeHandle();
    if (h == nullptr || h->type != GdiHandle::Type::Font)
        return nullptr;
    GdiHandle* hOld = m_hDC->pFont;
    if (h == hOld)
        return pFont;
    // Asked before the counts change, so a refusal leaves the old font selected and its records
    // intact.
    if (!platform::backend::SelectIntoDc(m_hDC, h))
        return nullptr;
    CFont* pOld = hOld != nullptr ? dynamic_cast<CFont*>(hOld->pOwner) : nullptr;
    ++h->nFontSelections;
    m_hDC->pFont = h;
    platform::SelectOut(hOld);
    return pOld;
}

void CDC::FillSolidRect(const RECT& rc, COLORREF clr) {
    // The right and bottom edges are exclusive: left 10 and right 42 fill 32 pixels.
    FillSolidRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, clr);
}

BOOL CDC::TextOut(int x, int y, const std::string& str) {
    return TextOut(x, y, str.data(), int(str.size()));
}
