// CFrameWnd: a top-level window with a title and a menu bar, whose
// AFX_IDW_PANE_FIRST child always fills the client area. The page shows the
// menu bar above the frame's canvas.
#include "platform/common/app_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/app.h"

namespace pw = platform::web;

namespace {
constexpr int DEFAULT_FRAME_WIDTH = 640;
constexpr int DEFAULT_FRAME_HEIGHT = 480;

void AddItems(int nId, const std::vector<platform::res::MenuItem>& items) {
    for (const platform::res::MenuItem& item : items) {
        if (item.popup) {
            js_menu_popup(nId, item.text.c_str());
            // One level of pop-ups: a pop-up's own pop-ups join its items.
            AddItems(nId, item.items);
        } else if (item.id == 0 && item.text.empty()) {
            js_menu_separator(nId);
        } else {
            js_menu_item(nId, item.text.c_str(), int(item.id), item.grayed ? 1 : 0);
        }
    }
}
} // namespace

void platform::backend::PrepareFrameStruct(CREATESTRUCT& cs, UINT nIDResource) {
    cs.hMenu = nIDResource;
    cs.cx = DEFAULT_FRAME_WIDTH;
    cs.cy = DEFAULT_FRAME_HEIGHT;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    if (m_hWnd)
        return FALSE;
    std::string title;
    CREATESTRUCT cs{};
    if (!platform::PrepareFrame(*this, nIDResource, dwDefaultStyle, pParentWnd, pContext, title,
                                cs))
        return FALSE;
    cs.style &= ~LONG(WS_CHILD);
    platform::WndHandle* h = pw::CreateHandle(this, nullptr, cs);
    h->pParent = nullptr;
    h->bCanvas = true;
    const auto menu = platform::Resources().Menu(nIDResource);
    if (menu)
        h->nMenuHeight = js_menu_height();
    pw::SetGeometry(h, cs.x, cs.y, cs.cx, cs.cy);
    js_window_create(pw::IdOf(h), h->surface.width, h->surface.height);
    js_window_title(pw::IdOf(h), title.c_str());
    if (menu) {
        h->menu = *menu;
        AddItems(pw::IdOf(h), *menu);
    }
    if (auto table = platform::Resources().Accelerators(nIDResource))
        h->accelerators = *table;
    // Visibility is the caller's business (ShowWindow), as for any frame.
    cs.style &= ~LONG(WS_VISIBLE);
    if (!pw::FinishCreate(h, cs))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::RecalcLayout() {
    CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (!pPane || !pPane->m_hWnd)
        return;
    pw::SetGeometry(pPane->m_hWnd, 0, 0, pw::ClientWidth(m_hWnd), pw::ClientHeight(m_hWnd));
}

LRESULT CFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED)
        RecalcLayout();
    return CWnd::DefWindowProc(message, wParam, lParam);
}
