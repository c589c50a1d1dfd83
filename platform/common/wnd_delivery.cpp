// The delivery of a message to the object of its window, the same on every
// backend.
#include "backend/wnd.h"
#include "platform/common/wnd_backend.h"

namespace platform {

namespace {
// The messages being delivered right now, innermost first. A handler may
// delete its own object (a frame deletes itself once its window is gone), and
// the delivery must not touch the object after that.
struct Delivery {
    CWnd* pWnd;
    bool bObjectGone;
    Delivery* pOuter;
};
Delivery* g_pDeliveries = nullptr;
} // namespace

LRESULT WndHandle::Call(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool* pbGone) {
    // Default() works on the message being handled; a message sent from a
    // handler nests, so the outer message comes back afterwards.
    const CWnd::CurrentMessage saved = pWnd->m_current;
    pWnd->m_current = {message, wParam, lParam};
    Delivery delivery{pWnd, false, g_pDeliveries};
    g_pDeliveries = &delivery;
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    g_pDeliveries = delivery.pOuter;
    if (!delivery.bObjectGone)
        pWnd->m_current = saved;
    if (pbGone)
        *pbGone = delivery.bObjectGone;
    return result;
}

void WndHandle::CallPostNcDestroy(CWnd* pWnd) {
    pWnd->PostNcDestroy();
}

void ForgetDeliveriesTo(CWnd* pWnd) {
    for (Delivery* p = g_pDeliveries; p != nullptr; p = p->pOuter)
        if (p->pWnd == pWnd)
            p->bObjectGone = true;
}

} // namespace platform
