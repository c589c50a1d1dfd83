// CWnd over the backends' own window records (Qt, the browser): which
// records are alive, and the calls that need nothing else of the backend.
#include "platform/common/wnd_records.h"
#include "backend/wnd.h"
#include "platform/common/wnd_class.h"

#include "platform/testing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

namespace platform {
namespace {
// Keeps one set, shared by the whole program, of the record pointers that count as existing
// windows, and answers CWnd calls from a record only after finding it there. A backend runs
// FillRecord first and AddLive second, because AddLive reads the parent and object that FillRecord
// stored. IsLive compares the pointer's value and never reads through it, so a handle that is not
// in the set gives FALSE, 0, null or empty text.
std::unordered_set<const WndHandle*>& LiveHandles() {
    static std::unordered_set<const WndHandle*> live;
    return live;
}
} // namespace

bool IsLive(const WndHandle* h) {
    return h && LiveHandles().count(h) != 0;
}

void FillRecord(WndHandle* h, CWnd* pWnd, WndHandle* pParent, const CREATESTRUCT& cs) {
    h->pWnd = pWnd;
    h->pParent = pParent;
    h->dwStyle = DWORD(cs.style);
    h->dwExStyle = cs.dwExStyle;
    h->nID = cs.hMenu;
    h->text = cs.lpszName ? cs.lpszName : "";
    // A null or unregistered class name gives the default attributes: style 0 and no background.
    const WndClass wc = LookupWndClass(cs.lpszClass);
    h->nClassStyle = wc.nClassStyle;
    h->bClassBackground = wc.hbrBackground != 0;
}

void AddLive(WndHandle* h) {
    LiveHandles().insert(h);
    if (h->pParent)
        h->pParent->children.push_back(h);
    h->pWnd->m_hWnd = h;
}

void RemoveLive(const WndHandle* h) {
    // Only the set changes here; the parent's child list and the object's m_hWnd stay as they are.
    LiveHandles().erase(h);
}

CDC* DcFromParam(WPARAM wParam) {
    return reinterpret_cast<CDC*>(wParam);
}
} // namespace platform

BOOL CWnd::DestroyWindow() {
    if (!platform::IsLive(m_hWnd))
        return FALSE;
    platform::backend::DestroyRecord(m_hWnd);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!platform::IsLive(m_hWnd))
        return 0;
    return platform::WndHandle::Call(this, message, wParam, lParam);
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    return platform::IsLive(hWnd) ? hWnd->pWnd : nullptr;
}

CWnd* CWnd::GetParent() const {
    return platform::IsLive(m_hWnd) && m_hWnd->pParent ? m_hWnd->pParent->pWnd : nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    if (!platform::IsLive(m_hWnd))
        return nullptr;
    // Looks at direct children only, in the order they were added, so the first of two equal ids
    // wins.
    for (platform::WndHandle* pChild : m_hWnd->children)
        if (int(pChild->nID) == nID)
            return pChild->pWnd;
    return nullptr;
}

int CWnd::GetWindowText(char* lpszStringBuf, int nMaxCount) const {
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    const std::string text = platform::IsLive(m_hWnd) ? m_hWnd->text : std::string();
    // One byte is kept for the terminator: "Score" with nMaxCount 4 stores "Sco" and returns 3.
    const int n = int(std::min<std::size_t>(text.size(), std::size_t(nMaxCount - 1)));
    std::memcpy(lpszStringBuf, text.data(), std::size_t(n));
    lpszStringBuf[n] = '\0';
    return n;
}

namespace platform::testing {
int RepaintRequests(const CWnd* pWnd) {
    return pWnd && platform::IsLive(pWnd->m_hWnd) ? pWnd->m_hWnd->nRepaintRequests : 0;
}
} // namespace platform::testing
