// CFrameWnd: a top-level window with a title, an icon, a menu and its
// accelerator table, whose AFX_IDW_PANE_FIRST child always fills the client
// area.
#include "platform/win32/win32_internal.h"

#include <set>

namespace pw = platform::win32;

namespace {
// A copy of the frame's window class with the icon of the frame's resource
// id, registered once per class and icon, as the framework does for frames.
const char* ClassWithIcon(const char* lpszClass, UINT nIDResource) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (!::GetClassInfoExW(pw::Instance(), pw::WideFromUtf8(lpszClass).c_str(), &wc))
        return lpszClass;
    static std::set<std::string> registered;
    auto [it, bNew] = registered.insert(std::string(lpszClass) + ":" + std::to_string(nIDResource));
    if (bNew) {
        const std::wstring className = pw::WideFromUtf8(*it);
        wc.hIcon = pw::ResourceIcon(nIDResource, ::GetSystemMetrics(SM_CXICON));
        wc.hIconSm = pw::ResourceIcon(nIDResource, ::GetSystemMetrics(SM_CXSMICON));
        wc.lpszClassName = className.c_str();
        ::RegisterClassExW(&wc);
    }
    return it->c_str();
}
} // namespace

void platform::backend::PrepareFrameStruct(CREATESTRUCT& cs, UINT /*nIDResource*/) {
    cs.hInstance = pw::Instance();
    cs.x = CW_USEDEFAULT;
    cs.y = CW_USEDEFAULT;
    cs.cx = CW_USEDEFAULT;
    cs.cy = CW_USEDEFAULT;
    // The framework's own style bits mean nothing to the window system.
    cs.style &= ~LONG(FWS_ADDTOTITLE);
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
    cs.lpszClass = ClassWithIcon(cs.lpszClass, nIDResource);
    HMENU hMenu = pw::ResourceMenu(nIDResource);
    cs.hMenu = hMenu;
    // A frame whose window cannot be made has deleted itself by now.
    if (!pw::CreateFor(this, cs)) {
        if (hMenu && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    if (platform::WndHandle* h = pw::HandleOf(m_hWnd))
        h->hAccel = pw::ResourceAccelerators(nIDResource);
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::RecalcLayout() {
    CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (!pPane || !pPane->m_hWnd)
        return;
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    ::MoveWindow(pPane->m_hWnd, 0, 0, rc.right, rc.bottom, TRUE);
}

LRESULT CFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // A minimised frame keeps its pane as it was.
        if (wParam != SIZE_MINIMIZED)
            RecalcLayout();
        break;
    case WM_INITMENUPOPUP:
        pw::UpdateMenuPopup(this, reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The session ends with this program: its windows go now, while it
        // may still save.
        if (wParam) {
            platform::SetSessionEnding();
            DestroyWindow();
        }
        return 0;
    default:
        break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

namespace platform::win32 {

void UpdateMenuPopup(CWnd* pFrame, HMENU hPopup) {
    const int nItems = ::GetMenuItemCount(hPopup);
    for (int i = 0; i < nItems; ++i) {
        const UINT nID = ::GetMenuItemID(hPopup, i);
        // Pop-ups answer -1, separators 0.
        if (nID == UINT(-1) || nID == 0)
            continue;
        CCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(pFrame, TRUE);
        ::EnableMenuItem(hPopup, UINT(i),
                         MF_BYPOSITION | (state.m_bEnabled ? MF_ENABLED : MF_GRAYED));
    }
}

} // namespace platform::win32
