// CWnd: place, size, visibility, repaint requests, focus, text and state,
// straight from the window system.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <algorithm>
#include <cstring>

namespace pw = platform::win32;

// Counts and forwards the request only for a window that has a record; without one, neither
// happens. The count grows with each call, however many paints the window system later merges into
// one.
void CWnd::InvalidateRect(const RECT* lpRect, BOOL bErase) {
    platform::WndHandle* h = pw::HandleOf(m_hWnd);
    if (!h)
        return;
    // A request only: the paint comes later from the message loop.
    ++h->nRepaintRequests;
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::UpdateWindow() {
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

void CWnd::GetClientRect(RECT* lpRect) const {
    if (!lpRect)
        return;
    // A missing window or a failed call gives an empty rectangle, so the caller never reads
    // leftover values.
    if (!m_hWnd || !::GetClientRect(m_hWnd, lpRect))
        *lpRect = RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(RECT* lpRect) const {
    if (!lpRect)
        return;
    if (!m_hWnd || !::GetWindowRect(m_hWnd, lpRect))
        *lpRect = RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(RECT* lpRect) const {
    // Without a window the rectangle keeps its client coordinates. Otherwise its two corners are
    // mapped as two points, and the null target stands for the screen.
    if (!lpRect || !m_hWnd)
        return;
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(lpRect), 2);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    if (!m_hWnd)
        return FALSE;
    // A null object means the top of the Z order, which counts only if nFlags lets the order
    // change.
    HWND hAfter = pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP;
    return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, nFlags);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    // The result tells whether the window was visible before, not whether the call succeeded.
    return m_hWnd ? ::ShowWindow(m_hWnd, nCmdShow) : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    return m_hWnd ? ::IsWindowVisible(m_hWnd) : FALSE;
}

CWnd* CWnd::SetFocus() {
    // Read before the focus moves, since afterwards this would give the new holder.
    CWnd* pOld = GetFocus();
    if (m_hWnd)
        ::SetFocus(m_hWnd);
    return pOld;
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

DWORD CWnd::GetStyle() const {
    return m_hWnd ? DWORD(::GetWindowLongW(m_hWnd, GWL_STYLE)) : 0;
}

DWORD CWnd::GetExStyle() const {
    return m_hWnd ? DWORD(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)) : 0;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_hWnd ? ::IsWindowEnabled(m_hWnd) : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    // Nonzero means the window was disabled before the call.
    return m_hWnd ? ::EnableWindow(m_hWnd, bEnable) : FALSE;
}

// The text in UTF-8, cut to the buffer's size in bytes as on every backend.
int CWnd::GetWindowText(char* lpszStringBuf, int nMaxCount) const {
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    std::string text;
    if (m_hWnd) {
        // One more than the length, for the terminator that GetWindowTextW writes too.
        std::wstring wide(std::size_t(::GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
        const int n = ::GetWindowTextW(m_hWnd, wide.data(), int(wide.size()));
        text = pw::Utf8FromWide(wide.c_str(), n);
    }
    // One byte is kept for the terminator: "Level 12" with nMaxCount 6 gives min(8, 5), so "Level"
    // is stored and 5 returned.
    const std::size_t n = std::min(text.size(), std::size_t(nMaxCount - 1));
    std::memcpy(lpszStringBuf, text.data(), n);
    lpszStringBuf[n] = '\0';
    return int(n);
}

void CWnd::SetWindowText(const char* lpszString) {
    if (m_hWnd)
        ::SetWindowTextW(m_hWnd, pw::WideFromUtf8(lpszString ? lpszString : "").c_str());
}

namespace platform::testing {

int RepaintRequests(const CWnd* pWnd) {
    const WndHandle* h = pWnd ? pw::HandleOf(pWnd->m_hWnd) : nullptr;
    // The count lives in the window's record and goes with it, so a destroyed window reports 0.
    return h ? h->nRepaintRequests : 0;
}

} // namespace platform::testing
