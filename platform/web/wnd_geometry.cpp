// CWnd: place, size, visibility, repaint requests, focus, text and state.
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/testing.h"

#include <algorithm>
#include <cstring>

namespace pw = platform::web;

void CWnd::InvalidateRect(const RECT* /*lpRect*/, BOOL /*bErase*/) {
    if (!platform::IsLive(m_hWnd))
        return;
    // A request only: the paint comes at the page's next animation frame.
    ++m_hWnd->nRepaintRequests;
    pw::RequestPaint(m_hWnd);
}

void CWnd::UpdateWindow() {
    if (platform::IsLive(m_hWnd) && m_hWnd->bDirty && pw::IsShown(m_hWnd))
        pw::PaintNow(m_hWnd, false);
}

void CWnd::GetClientRect(RECT* lpRect) const {
    if (!lpRect)
        return;
    *lpRect = platform::IsLive(m_hWnd)
                  ? RECT{0, 0, pw::ClientWidth(m_hWnd), pw::ClientHeight(m_hWnd)}
                  : RECT{0, 0, 0, 0};
}

// Screen coordinates are the top-level window's: the page places it.
void CWnd::GetWindowRect(RECT* lpRect) const {
    if (!lpRect)
        return;
    if (!platform::IsLive(m_hWnd)) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    const platform::WndHandle* h = m_hWnd;
    if (!h->pParent) {
        *lpRect = RECT{h->x, h->y, h->x + h->cx, h->y + h->cy};
        return;
    }
    int x = 0, y = 0;
    pw::ClientOrigin(h->pParent, x, y);
    const platform::WndHandle* pTop = pw::TopOf(m_hWnd);
    x += pTop->x + h->x;
    y += pTop->y + pTop->nMenuHeight + h->y;
    *lpRect = RECT{x, y, x + h->cx, y + h->cy};
}

void CWnd::ClientToScreen(RECT* lpRect) const {
    if (!lpRect || !platform::IsLive(m_hWnd))
        return;
    int x = 0, y = 0;
    pw::ClientOrigin(m_hWnd, x, y);
    const platform::WndHandle* pTop = pw::TopOf(m_hWnd);
    x += pTop->x;
    y += pTop->y + pTop->nMenuHeight;
    lpRect->left += x;
    lpRect->right += x;
    lpRect->top += y;
    lpRect->bottom += y;
}

BOOL CWnd::SetWindowPos(const CWnd* /*pWndInsertAfter*/, int x, int y, int cx, int cy,
                        UINT nFlags) {
    if (!platform::IsLive(m_hWnd))
        return FALSE;
    platform::WndHandle* h = m_hWnd;
    if (nFlags & SWP_NOMOVE) {
        x = h->x;
        y = h->y;
    }
    if (nFlags & SWP_NOSIZE) {
        cx = h->cx;
        cy = h->cy;
    }
    pw::SetGeometry(h, x, y, cx, cy);
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!platform::IsLive(m_hWnd))
        return FALSE;
    platform::WndHandle* h = m_hWnd;
    const BOOL bWasVisible = h->bVisible ? TRUE : FALSE;
    h->bVisible = nCmdShow != SW_HIDE;
    // The page has no room to minimise a window to; it keeps showing it, and
    // the window hears of the change as on the desktop.
    if (!h->pParent && nCmdShow != SW_HIDE)
        h->bMinimized = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED;
    pw::RequestPaint(h->pParent ? h->pParent : h);
    // A top-level window shown is the active one; a frame passes the focus
    // on to its view.
    if (!h->pParent && h->bVisible && !h->bDialog && !bWasVisible)
        pw::Dispatch(h, WM_SETFOCUS, 0, 0);
    pw::NotifySize(h);
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return platform::IsLive(m_hWnd) && m_hWnd->bVisible ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
    CWnd* pOld = GetFocus();
    if (platform::IsLive(m_hWnd))
        pw::SetFocusTo(m_hWnd);
    return pOld;
}

CWnd* CWnd::GetFocus() {
    platform::WndHandle* h = pw::FocusWindow();
    return platform::IsLive(h) ? h->pWnd : nullptr;
}

DWORD CWnd::GetStyle() const {
    if (!platform::IsLive(m_hWnd))
        return 0;
    DWORD style = m_hWnd->dwStyle & ~DWORD(WS_VISIBLE | WS_DISABLED);
    if (m_hWnd->bVisible)
        style |= WS_VISIBLE;
    if (!m_hWnd->bEnabled)
        style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const {
    return platform::IsLive(m_hWnd) ? m_hWnd->dwExStyle : 0;
}

BOOL CWnd::IsWindowEnabled() const {
    return platform::IsLive(m_hWnd) && m_hWnd->bEnabled ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!platform::IsLive(m_hWnd))
        return FALSE;
    const BOOL bWasDisabled = m_hWnd->bEnabled ? FALSE : TRUE;
    m_hWnd->bEnabled = bEnable != FALSE;
    return bWasDisabled;
}

// A top-level window shows its text as the page's title.
void CWnd::SetWindowText(const char* lpszString) {
    if (!platform::IsLive(m_hWnd))
        return;
    m_hWnd->text = lpszString ? lpszString : "";
    if (m_hWnd->bCanvas)
        js_window_title(pw::IdOf(m_hWnd), m_hWnd->text.c_str());
}
