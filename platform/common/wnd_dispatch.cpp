// The road of a message through the message maps to its handler or the
// default processing; the same on every backend.
#include "platform/wnd.h"

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0);
    if (!pEntry)
        return FALSE;
    *pResult = pEntry->pfn(this, wParam, lParam);
    return TRUE;
}

// Without a control behind it (lParam 0) a command comes from a menu (code 0)
// or an accelerator (code 1); both are plain commands.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int nCode = lParam == 0 ? 0 : HIWORD(wParam);
    return OnCmdMsg(LOWORD(wParam), nCode, nullptr, nullptr);
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

int CWnd::OnCreate(CREATESTRUCT* /*lpCreateStruct*/) {
    return int(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) {
    Default();
}
void CWnd::OnSetFocus(CWnd* /*pOldWnd*/) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC* /*pDC*/) {
    return BOOL(Default());
}
void CWnd::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    Default();
}
void CWnd::OnTimer(UINT_PTR /*nIDEvent*/) {
    Default();
}
void CWnd::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    Default();
}
void CWnd::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    Default();
}
void CWnd::OnRButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    Default();
}
void CWnd::OnRButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    Default();
}
void CWnd::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO* /*lpMMI*/) {
    Default();
}
namespace platform {
CWnd* WndFromParam(WPARAM wParam) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
}
} // namespace platform
