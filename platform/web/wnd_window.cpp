// CWnd in the browser: making the window, destroying it, the default
// processing, messages sent and posted, and the windows behind handles.
#include "platform/common/wnd_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/app.h"

#include <emscripten.h>

#include <deque>

namespace pw = platform::web;

namespace {
constexpr COLORREF kWindowColour = RGB(255, 255, 255);

struct PostedMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::deque<PostedMessage>& Posted() {
    static std::deque<PostedMessage> queue;
    return queue;
}

// One message per call, so that messages posted meanwhile wait their turn.
void DeliverPosted(void*) {
    if (Posted().empty())
        return;
    const PostedMessage m = Posted().front();
    Posted().pop_front();
    if (platform::IsLive(m.hWnd) && !m.hWnd->bDestroying)
        pw::Dispatch(m.hWnd, m.message, m.wParam, m.lParam);
}
} // namespace

void platform::backend::PrepareCreateStruct(CREATESTRUCT& cs, UINT nID) {
    cs.hMenu = nID;
}

BOOL platform::backend::CreateWindowFor(CWnd* pWnd, CREATESTRUCT& cs) {
    platform::WndHandle* pParent = cs.hwndParent;
    if ((cs.style & WS_CHILD) && !platform::IsLive(pParent))
        return FALSE;
    // A window with no parent of its own stands on the page by itself.
    if (!(cs.style & WS_CHILD))
        pParent = nullptr;
    platform::WndHandle* h = pw::CreateHandle(pWnd, pParent, cs);
    if (!pParent) {
        h->bCanvas = true;
        pw::SetGeometry(h, cs.x, cs.y, cs.cx, cs.cy);
        js_window_create(pw::IdOf(h), h->surface.width, h->surface.height);
        js_window_title(pw::IdOf(h), h->text.c_str());
    }
    return pw::FinishCreate(h, cs);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_ERASEBKGND: {
        CDC* pDC = platform::DcFromParam(wParam);
        if (!m_hWnd || !m_hWnd->bClassBackground || !pDC)
            return FALSE;
        pDC->FillSolidRect(0, 0, pw::ClientWidth(m_hWnd), pw::ClientHeight(m_hWnd), kWindowColour);
        return TRUE;
    }
    default:
        return 0;
    }
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// The page has one thread, so the queue needs no lock.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!platform::IsLive(hWnd))
        return FALSE;
    Posted().push_back(PostedMessage{hWnd, message, wParam, lParam});
    emscripten_async_call(DeliverPosted, nullptr, 0);
    return TRUE;
}

CDC* CWnd::GetDC() {
    if (!platform::IsLive(m_hWnd))
        return nullptr;
    auto* pDC = new CDC;
    pDC->Attach(pw::CreateWindowDc(m_hWnd, false));
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC) {
    if (!pDC)
        return 0;
    delete pDC;
    return 1;
}

void platform::backend::DestroyRecord(WndHandle* h) {
    pw::DestroyHandle(h);
}
