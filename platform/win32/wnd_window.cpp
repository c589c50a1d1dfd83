// CWnd on Win32: making the window, destroying it, the default processing,
// messages sent and posted, and the objects behind window handles.
#include "platform/common/wnd_backend.h"
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_internal.h"

#include <memory>
#include <unordered_map>

namespace pw = platform::win32;

namespace {
// An object for a window made by someone else (a dialog's control): it
// stands for the window and never destroys it.
class CForeignWnd : public CWnd {
public:
    explicit CForeignWnd(HWND hWnd) { m_hWnd = hWnd; }
    ~CForeignWnd() override { m_hWnd = nullptr; }
};

CWnd* ForeignWnd(HWND hWnd) {
    static std::unordered_map<HWND, std::unique_ptr<CForeignWnd>> objects;
    // Handles are reused once their window is gone; stale objects go first.
    for (auto it = objects.begin(); it != objects.end();)
        it = ::IsWindow(it->first) ? std::next(it) : objects.erase(it);
    auto& slot = objects[hWnd];
    if (!slot)
        slot = std::make_unique<CForeignWnd>(hWnd);
    return slot.get();
}
} // namespace

void platform::backend::PrepareCreateStruct(CREATESTRUCT& cs, UINT nID) {
    cs.hInstance = pw::Instance();
    cs.hMenu = reinterpret_cast<HMENU>(UINT_PTR(nID));
}

BOOL platform::backend::CreateWindowFor(CWnd* pWnd, CREATESTRUCT& cs) {
    if ((cs.style & WS_CHILD) && !::IsWindow(cs.hwndParent))
        return FALSE;
    return pw::CreateFor(pWnd, cs);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return 0;
    const platform::WndHandle* h = pw::HandleOf(m_hWnd);
    // The object was given the creation record in UTF-8; the window system
    // wants its own.
    if (h && (message == WM_NCCREATE || message == WM_CREATE) && lParam &&
        lParam == h->lNarrowCreate)
        lParam = h->lWideCreate;
    if (h && h->pfnSuper)
        return ::CallWindowProcW(h->pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return 0;
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return FALSE;
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd || !::IsWindow(hWnd))
        return nullptr;
    if (platform::WndHandle* h = pw::HandleOf(hWnd))
        return h->pWnd;
    return ForeignWnd(hWnd);
}

CWnd* CWnd::GetParent() const {
    return m_hWnd ? FromHandle(::GetParent(m_hWnd)) : nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    return m_hWnd ? FromHandle(::GetDlgItem(m_hWnd, nID)) : nullptr;
}

CDC* CWnd::GetDC() {
    if (!m_hWnd)
        return nullptr;
    HDC hDC = ::GetDC(m_hWnd);
    if (!hDC)
        return nullptr;
    auto* pDC = new CDC;
    pDC->Attach(new platform::DcHandle(platform::DcHandle::Type::Window, hDC, m_hWnd));
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC) {
    if (!pDC)
        return 0;
    delete pDC; // the record releases the context
    return 1;
}
