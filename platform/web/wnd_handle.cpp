// Window records: creation, destruction, lookup, geometry and message delivery.
#include "platform/web/web_window.h"

#include "platform/common/app_backend.h"
#include "platform/common/wnd_backend.h"
#include "platform/web/js_bridge.h"

#include <algorithm>

namespace platform {
namespace web {
namespace {

// Objects whose record went before bCreated was set. Each waits here for its PostNcDestroy call
// until RunDeferredPostNcDestroy takes it out.
std::vector<CWnd*>& Deferred() {
    static std::vector<CWnd*> deferred;
    return deferred;
}

// WM_DESTROY goes to the parent before its children. The flag is set first, so a handler that
// destroys the same window again gets nowhere in DestroyHandle.
void SendDestroy(WndHandle* h) {
    h->bDestroying = true;
    Dispatch(h, WM_DESTROY, 0, 0);
    // A copy, since a handler may destroy a child and so change the list during the loop.
    const std::vector<WndHandle*> children = h->children;
    for (WndHandle* pChild : children)
        if (IsLive(pChild) && !pChild->bDestroying)
            SendDestroy(pChild);
}

// Children are freed before h, because each one still unlinks itself from its parent and asks it
// for a repaint.
void Free(WndHandle* h) {
    const std::vector<WndHandle*> children = h->children;
    for (WndHandle* pChild : children)
        if (IsLive(pChild))
            Free(pChild);
    // Must come before RemoveLive: Dispatch delivers nothing to a window that is no longer live.
    Dispatch(h, WM_NCDESTROY, 0, 0);
    KillAllTimers(h);
    ForgetInput(h);
    if (h->bCanvas)
        js_window_destroy(IdOf(h));
    if (h->pParent) {
        auto& siblings = h->pParent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
        RequestPaint(h->pParent);
    }
    RemoveLive(h);
    // Both values are read out here because the record is deleted before they are needed.
    CWnd* pWnd = h->pWnd;
    const bool bCreated = h->bCreated;
    pWnd->m_hWnd = nullptr;
    delete h;
    OnWindowGone(pWnd);
    if (bCreated)
        WndHandle::CallPostNcDestroy(pWnd);
    else
        Deferred().push_back(pWnd);
}

} // namespace

// Pointers of this 32-bit program fit the page's numbers.
int IdOf(const WndHandle* h) {
    return h ? int(reinterpret_cast<std::uintptr_t>(h)) : 0;
}

WndHandle* FromId(int nId) {
    // The number is only looked up among the live windows, so a stale one from the page gives
    // null.
    auto* h = reinterpret_cast<WndHandle*>(std::uintptr_t(unsigned(nId)));
    return IsLive(h) ? h : nullptr;
}

WndHandle* CreateHandle(CWnd* pWnd, WndHandle* pParent, const CREATESTRUCT& cs) {
    auto* h = new WndHandle;
    FillRecord(h, pWnd, pParent, cs);
    h->bEnabled = (cs.style & WS_DISABLED) == 0;
    AddLive(h);
    return h;
}

BOOL FinishCreate(WndHandle* h, CREATESTRUCT& cs) {
    // bCreated is still false here, so this sends no WM_SIZE; the first one follows WM_CREATE.
    SetGeometry(h, cs.x, cs.y, cs.cx, cs.cy);
    if (Dispatch(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyHandle(h);
        return FALSE;
    }
    // The WM_CREATE handler may have destroyed the window itself.
    if (!IsLive(h))
        return FALSE;
    h->bCreated = true;
    NotifySize(h);
    if (IsLive(h) && (cs.style & WS_VISIBLE))
        h->pWnd->ShowWindow(SW_SHOW);
    return IsLive(h) ? TRUE : FALSE;
}

void RunDeferredPostNcDestroy() {
    while (!Deferred().empty()) {
        CWnd* pWnd = Deferred().front();
        // Taken out before the call, which may add to or erase from the list.
        Deferred().erase(Deferred().begin());
        WndHandle::CallPostNcDestroy(pWnd);
    }
}

void DestroyHandle(WndHandle* h) {
    if (!IsLive(h) || h->bDestroying)
        return;
    // As on the desktop, the window disappears before its handlers run.
    h->bVisible = false;
    SendDestroy(h);
    // A handler may have destroyed a parent, which frees this record too.
    if (IsLive(h))
        Free(h);
}

LRESULT Dispatch(WndHandle* h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(h))
        return 0;
    return WndHandle::Call(h->pWnd, message, wParam, lParam);
}

WndHandle* TopOf(WndHandle* h) {
    while (h && h->pParent)
        h = h->pParent;
    return h;
}

int EdgeOf(const WndHandle* h) {
    if (!h->pParent)
        return 0;
    if (h->dwExStyle & WS_EX_CLIENTEDGE)
        return 2;
    return (h->dwStyle & WS_BORDER) ? 1 : 0;
}

int ClientWidth(const WndHandle* h) {
    // A 100 wide child with a client edge of 2 has 96 left; a width below both edges gives 0.
    return std::max(0, h->cx - 2 * EdgeOf(h));
}

int ClientHeight(const WndHandle* h) {
    return std::max(0, h->cy - 2 * EdgeOf(h) - h->nMenuHeight);
}

void ClientOrigin(const WndHandle* h, int& x, int& y) {
    x = y = 0;
    // Sums up to the top-level window, whose page position stays out: a child at 10 with edge 2 in
    // a parent at 5 with edge 1 starts at 18.
    for (; h && h->pParent; h = h->pParent) {
        x += h->x + EdgeOf(h);
        y += h->y + EdgeOf(h);
    }
}

bool IsShown(const WndHandle* h) {
    for (; h; h = h->pParent)
        if (!h->bVisible)
            return false;
    return true;
}

void NotifySize(WndHandle* h) {
    if (!IsLive(h) || h->bDestroying)
        return;
    const UINT nType = h->bMinimized ? SIZE_MINIMIZED : SIZE_RESTORED;
    const int cx = h->bMinimized ? 0 : ClientWidth(h), cy = h->bMinimized ? 0 : ClientHeight(h);
    if (h->bSizeSent && h->nLastSizeType == nType && h->nLastCx == cx && h->nLastCy == cy)
        return;
    // Stored before the dispatch, so a handler that leads back here with the same size sends no
    // second message.
    h->bSizeSent = true;
    h->nLastSizeType = nType;
    h->nLastCx = cx;
    h->nLastCy = cy;
    Dispatch(h, WM_SIZE, nType, MAKELPARAM(WORD(cx), WORD(cy)));
}

void SetGeometry(WndHandle* h, int x, int y, int cx, int cy) {
    h->x = x;
    h->y = y;
    h->cx = std::max(0, cx);
    h->cy = std::max(0, cy);
    if (!h->pParent && !h->bDialog) {
        Pixels& s = h->surface;
        s.width = ClientWidth(h);
        s.height = ClientHeight(h);
        // Refills with opaque black even when only the position changed, so the old picture is
        // lost until the paint requested below.
        s.data.assign(std::size_t(s.width) * std::size_t(s.height), 0xFF000000u);
        if (h->bCanvas)
            js_window_resize(IdOf(h), s.width, s.height);
    }
    // A child's move uncovers parts of its parent, so the parent is painted, and the child with
    // it.
    RequestPaint(h->pParent ? h->pParent : h);
    if (h->bCreated)
        NotifySize(h);
}

} // namespace web

// No deferred call reaches the object any more, and the deliveries of
// messages to it that are still running leave it alone.
void backend::ForgetObject(CWnd* pWnd) {
    auto& d = web::Deferred();
    d.erase(std::remove(d.begin(), d.end(), pWnd), d.end());
    ForgetDeliveriesTo(pWnd);
}

} // namespace platform
