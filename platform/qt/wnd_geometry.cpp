// CWnd: place, size, visibility, repaint requests, focus, text and state.
#include "platform/qt/wnd_handle.h"
#include "platform/testing.h"

#include <QApplication>

#include <cstring>

namespace pq = platform::qt;

namespace {
// Goes by width and height because QRect::right() and bottom() are one less than RECT's exclusive
// edges. QRect(10, 20, 100, 50) becomes {10, 20, 110, 70}, where r.right() would have given 109.
RECT ToRect(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Takes the same exclusive edges back to a size: {10, 20, 110, 70} gives width 100 and height 50.
QRect FromRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A window's outer rectangle on the screen. A top-level window's position is
// that of its frame, its size that of its contents: the window manager owns
// the decorations.
QRect ScreenRect(const platform::WndHandle* h) {
    // The widget can be gone while the record still exists. The empty QRect then has width and
    // height 0, which ToRect turns into four zeros.
    const QWidget* w = h->outer;
    if (!w)
        return QRect();
    if (w->isWindow())
        return QRect(w->frameGeometry().topLeft(), w->size());
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}
} // namespace

namespace {
// Repaints parents before children. A window without an edge has one widget as both outer and
// client, and the first test keeps it from being painted twice.
void RepaintTree(platform::WndHandle* h) {
    if (h->outer && h->outer != h->client)
        h->outer->repaint();
    if (h->client)
        h->client->repaint();
    for (platform::WndHandle* pChild : h->children)
        RepaintTree(pChild);
}
} // namespace

void CWnd::InvalidateRect(const RECT* lpRect, BOOL /*bErase*/) {
    // A request that reaches no client widget isn't counted either.
    if (!platform::IsLive(m_hWnd) || !m_hWnd->client)
        return;
    // A request only: the paint comes later from the event loop.
    ++m_hWnd->nRepaintRequests;
    if (lpRect)
        m_hWnd->client->update(FromRect(*lpRect));
    else
        m_hWnd->client->update();
}

void CWnd::UpdateWindow() {
    // Qt reports a widget as visible only when its ancestors are shown too, so a child of a hidden
    // window paints nothing here.
    if (!platform::IsLive(m_hWnd) || !m_hWnd->outer || !m_hWnd->outer->isVisible())
        return;
    // Paints now, through the widgets' paint events: the window, then its
    // children, as far as the window is already on the screen.
    RepaintTree(m_hWnd);
}

void CWnd::GetClientRect(RECT* lpRect) const {
    if (!lpRect)
        return;
    // The caller's rectangle is filled even for a dead window, so it doesn't keep stale values.
    if (!platform::IsLive(m_hWnd)) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    const QSize size = pq::ClientSize(m_hWnd);
    *lpRect = RECT{0, 0, size.width(), size.height()};
}

void CWnd::GetWindowRect(RECT* lpRect) const {
    if (!lpRect)
        return;
    *lpRect = platform::IsLive(m_hWnd) ? ToRect(ScreenRect(m_hWnd)) : RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(RECT* lpRect) const {
    if (!lpRect || !platform::IsLive(m_hWnd) || !m_hWnd->client)
        return;
    // One offset is added to all four edges, so the size stays the same. With the client origin at
    // (300, 200) on the screen, {0, 0, 50, 20} becomes {300, 200, 350, 220}.
    const QPoint origin = m_hWnd->client->mapToGlobal(QPoint(0, 0));
    lpRect->left += origin.x();
    lpRect->right += origin.x();
    lpRect->top += origin.y();
    lpRect->bottom += origin.y();
}

BOOL CWnd::SetWindowPos(const CWnd* /*pWndInsertAfter*/, int x, int y, int cx, int cy,
                        UINT nFlags) {
    if (!platform::IsLive(m_hWnd) || !m_hWnd->outer)
        return FALSE;
    QWidget* w = m_hWnd->outer;
    // Starts from the present place, so whichever half SWP_NOMOVE or SWP_NOSIZE excludes goes back
    // unchanged. For a top-level window this pairs the frame's position with the contents' size,
    // which is what QWidget's move() and resize() expect.
    QRect r = w->isWindow() ? QRect(w->frameGeometry().topLeft(), w->size()) : w->geometry();
    if (!(nFlags & SWP_NOMOVE))
        r.moveTo(x, y);
    // Negative sizes are raised to zero: cx = -5, cy = 20 gives 0 by 20.
    if (!(nFlags & SWP_NOSIZE))
        r.setSize(QSize(cx, cy).expandedTo(QSize(0, 0)));
    // Also lays out the client widget and sends WM_SIZE if the size changed, so the window's
    // handlers can run before this returns.
    pq::SetOuterGeometry(m_hWnd, r);
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!platform::IsLive(m_hWnd) || !m_hWnd->outer)
        return FALSE;
    QWidget* w = m_hWnd->outer;
    // Read before anything changes, because the return value tells whether the window was visible
    // earlier, not whether the call succeeded.
    const BOOL bWasVisible = w->isVisible() ? TRUE : FALSE;
    const bool bTop = w->isWindow();
    // The smallest size has to be on the widget before it is shown.
    if (bTop)
        pq::ApplyMinTrackSize(m_hWnd);
    switch (nCmdShow) {
    case SW_HIDE:
        w->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        // Only a top-level window can be minimised, maximised or restored; for a child these
        // commands just show it.
        bTop ? w->showMinimized() : w->show();
        break;
    case SW_SHOWMAXIMIZED:
        bTop ? w->showMaximized() : w->show();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        bTop ? w->showNormal() : w->show();
        break;
    default:
        w->show();
        break;
    }
    // A child, or a window being hidden or minimised, must not take the activation.
    if (bTop && nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINIMIZED)
        w->activateWindow();
    // Changing the window state can change the size type alone. Minimising, for example, is
    // reported as SIZE_MINIMIZED with size 0 by 0.
    pq::NotifySize(m_hWnd);
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return platform::IsLive(m_hWnd) && m_hWnd->outer && m_hWnd->outer->isVisible() ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
    // Must be asked before the focus moves, or the window would get itself back as the previous
    // holder.
    CWnd* pOld = GetFocus();
    if (platform::IsLive(m_hWnd) && m_hWnd->client)
        m_hWnd->client->setFocus(Qt::OtherFocusReason);
    return pOld;
}

CWnd* CWnd::GetFocus() {
    const QWidget* w = QApplication::focusWidget();
    // Only outer and client widgets are registered, so focus in any other widget, such as a
    // foreign one, yields null.
    platform::WndHandle* h = w ? pq::HandleOfWidget(w) : nullptr;
    return platform::IsLive(h) ? h->pWnd : nullptr;
}

DWORD CWnd::GetStyle() const {
    if (!platform::IsLive(m_hWnd))
        return 0;
    // The stored bits for visible and disabled may be out of date, so both are dropped and set
    // again from the widget. A window created with WS_VISIBLE and hidden later is reported without
    // it.
    DWORD style = m_hWnd->dwStyle & ~DWORD(WS_VISIBLE | WS_DISABLED);
    if (m_hWnd->outer && m_hWnd->outer->isVisible())
        style |= WS_VISIBLE;
    if (m_hWnd->outer && !m_hWnd->outer->isEnabled())
        style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const {
    return platform::IsLive(m_hWnd) ? m_hWnd->dwExStyle : 0;
}

BOOL CWnd::IsWindowEnabled() const {
    // Qt also counts a widget as disabled while an ancestor is, so this can be FALSE without
    // EnableWindow having been called on this window.
    return platform::IsLive(m_hWnd) && m_hWnd->outer && m_hWnd->outer->isEnabled() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!platform::IsLive(m_hWnd) || !m_hWnd->outer)
        return FALSE;
    // The result is the earlier state, inverted: TRUE means the window was disabled before the
    // call.
    const BOOL bWasDisabled = m_hWnd->outer->isEnabled() ? FALSE : TRUE;
    m_hWnd->outer->setEnabled(bEnable != FALSE);
    return bWasDisabled;
}

// A top-level window shows its text as its title.
void CWnd::SetWindowText(const char* lpszString) {
    if (!platform::IsLive(m_hWnd))
        return;
    // Null is stored as an empty text. For a child the record is all that changes; no repaint is
    // requested here.
    m_hWnd->text = lpszString ? lpszString : "";
    if (!m_hWnd->pParent && m_hWnd->outer)
        m_hWnd->outer->setWindowTitle(QString::fromUtf8(m_hWnd->text.c_str()));
}
