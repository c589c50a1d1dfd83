/*
 * Hosts the editor's view in a frame window and hands it the focus, the commands and the decision
 * whether to close. The view is a member of the frame, and its window is created while the frame
 * handles its own creation.
 */
#include "editor/edit_frame.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CEditFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CEditFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_CLOSE()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

BOOL CEditFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The view adds this edge to itself; keeping it here too would draw two.
    cs.dwExStyle &= ~DWORD(WS_EX_CLIENTEDGE);
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

int CEditFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The empty rectangle is enough: the frame's layout stretches the pane with this ID over its
    // client area.
    if (!m_wndView.Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST, nullptr))
        return -1;
    return 0;
}

void CEditFrame::OnSetFocus(CWnd* /*pOldWnd*/) {
    m_wndView.SetFocus();
}

// The close box, Exit and the end of the session all come here.
void CEditFrame::OnClose() {
    // When SaveModified returns false, the close request ends here and the window stays open.
    if (m_wndView.SaveModified())
        CFrameWnd::OnClose();
}

BOOL CEditFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_wndView.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The view's smallest client area plus whatever the frame, its menu and the
// view's edge take around it now.
void CEditFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CFrameWnd::OnGetMinMaxInfo(lpMMI);
    // Windows asks for these limits while the frame is still being created, before the view has a
    // window to measure.
    if (!m_wndView.GetSafeHwnd())
        return;
    CRect rcWindow, rcView;
    GetWindowRect(&rcWindow);
    m_wndView.GetClientRect(&rcView);
    // If the window is 680 wide and the view's client area 660, the 20 between them are added to
    // VIEW_MIN_WIDTH.
    const LONG cx = VIEW_MIN_WIDTH + rcWindow.Width() - rcView.Width();
    const LONG cy = VIEW_MIN_HEIGHT + rcWindow.Height() - rcView.Height();
    lpMMI->ptMinTrackSize.x = std::max(lpMMI->ptMinTrackSize.x, cx);
    lpMMI->ptMinTrackSize.y = std::max(lpMMI->ptMinTrackSize.y, cy);
}
