// CFrameWnd: what a frame is on every backend: its window class and style,
// its title, the route of its commands and its end.
#include "platform/common/app_backend.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 0, COLOR_WINDOW + 1);
    // The usual frame has a sunken edge round its client area (a backend may
    // keep the style and draw no edge).
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

namespace platform {
std::string FrameTitle(UINT nIDResource) {
    const std::string text = backend::LoadString(nIDResource);
    return text.substr(0, text.find('\n'));
}

bool PrepareFrame(CFrameWnd& frame, UINT nIDResource, DWORD dwStyle, CWnd* pParentWnd,
                  CCreateContext* pContext, std::string& title, CREATESTRUCT& cs) {
    title = FrameTitle(nIDResource);
    cs = CREATESTRUCT{};
    cs.lpCreateParams = pContext;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.style = LONG(dwStyle);
    cs.lpszName = title.c_str();
    backend::PrepareFrameStruct(cs, nIDResource);
    return frame.PreCreateWindow(cs) != FALSE;
}
} // namespace platform
