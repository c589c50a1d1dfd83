// The window procedure of every window of ours: it attaches a new window to
// its object, hands every message to the object's WindowProc, and detaches
// the object once the window is gone. Our windows are Unicode windows; the
// creation record, the one message parameter that brings the object texts,
// is handed over in UTF-8.
#include "platform/common/wnd_backend.h"
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_internal.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

namespace {
// The object the window being created belongs to; its first message claims it.
CWnd* g_pWndInit = nullptr;

std::unordered_map<HWND, std::unique_ptr<WndHandle>>& Handles() {
    static std::unordered_map<HWND, std::unique_ptr<WndHandle>> handles;
    return handles;
}

std::unordered_map<HDC, std::unique_ptr<CDC>>& TemporaryDcs() {
    static std::unordered_map<HDC, std::unique_ptr<CDC>> dcs;
    return dcs;
}

WndHandle* Attach(CWnd* pWnd, HWND hWnd) {
    auto& slot = Handles()[hWnd];
    slot = std::make_unique<WndHandle>();
    slot->pWnd = pWnd;
    pWnd->m_hWnd = hWnd;
    return slot.get();
}

// A creation record with UTF-8 texts for the object, made from the window
// system's UTF-16 one, which the default processing gets back.
class CNarrowCreate {
public:
    explicit CNarrowCreate(const CREATESTRUCTW& wide) : m_wide(wide) {
        std::memcpy(&m_narrow, &wide, sizeof m_narrow);
        m_name = wide.lpszName ? win32::Utf8FromWide(wide.lpszName) : std::string();
        m_narrow.lpszName = wide.lpszName ? m_name.c_str() : nullptr;
        // A class named by its atom keeps the number.
        if (IS_INTRESOURCE(wide.lpszClass)) {
            m_narrow.lpszClass = reinterpret_cast<LPCSTR>(wide.lpszClass);
        } else {
            m_class = win32::Utf8FromWide(wide.lpszClass);
            m_narrow.lpszClass = m_class.c_str();
        }
    }
    CNarrowCreate(const CNarrowCreate&) = delete;
    CNarrowCreate& operator=(const CNarrowCreate&) = delete;

    LPARAM Narrow() { return reinterpret_cast<LPARAM>(&m_narrow); }
    LPARAM Wide() const { return reinterpret_cast<LPARAM>(&m_wide); }

private:
    const CREATESTRUCTW& m_wide;
    CREATESTRUCTA m_narrow;
    std::string m_name;
    std::string m_class;
};

static_assert(sizeof(CREATESTRUCTA) == sizeof(CREATESTRUCTW),
              "the two records differ in texts only");

bool IsCreation(UINT message) {
    return message == WM_NCCREATE || message == WM_CREATE;
}

// The window is gone: the object lets go of it and is told so.
void Detach(HWND hWnd, CWnd* pWnd) {
    Handles().erase(hWnd);
    pWnd->m_hWnd = nullptr;
    platform::OnWindowGone(pWnd);
    WndHandle::CallPostNcDestroy(pWnd);
}
} // namespace

namespace win32 {

HINSTANCE Instance() {
    return ::GetModuleHandleW(nullptr);
}

WndHandle* HandleOf(HWND hWnd) {
    if (!hWnd)
        return nullptr;
    auto it = Handles().find(hWnd);
    return it == Handles().end() ? nullptr : it->second.get();
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WndHandle* h = HandleOf(hWnd);
    if (!h) {
        if (!g_pWndInit)
            return ::DefWindowProcW(hWnd, message, wParam, lParam);
        h = Attach(g_pWndInit, hWnd);
        g_pWndInit = nullptr;
    }
    CWnd* pWnd = h->pWnd;
    if (h->bDialog && RunDialogHook(pWnd, message))
        return 0;
    // The background is erased before the paint begins, as a separate
    // message; the paint then finds nothing left to erase.
    if (message == WM_PAINT) {
        RECT rc;
        ::GetUpdateRect(hWnd, &rc, TRUE);
        if (HandleOf(hWnd) != h)
            return 0;
    }
    // Every window that got WM_CREATE gets WM_DESTROY once, also when its
    // creation failed (the window system may go straight to WM_NCDESTROY).
    if (message == WM_DESTROY)
        h->bDestroySent = true;
    if (message == WM_NCDESTROY && !h->bDestroySent) {
        h->bDestroySent = true;
        bool bGoneEarly = false;
        WndHandle::Call(pWnd, WM_DESTROY, 0, 0, &bGoneEarly);
        if (bGoneEarly || HandleOf(hWnd) != h)
            return 0;
    }
    bool bGone = false;
    LRESULT result = 0;
    if (IsCreation(message) && lParam) {
        CNarrowCreate create(*reinterpret_cast<const CREATESTRUCTW*>(lParam));
        const LPARAM lOuterNarrow = h->lNarrowCreate;
        const LPARAM lOuterWide = h->lWideCreate;
        h->lNarrowCreate = create.Narrow();
        h->lWideCreate = create.Wide();
        result = WndHandle::Call(pWnd, message, wParam, create.Narrow(), &bGone);
        if (HandleOf(hWnd) == h) {
            h->lNarrowCreate = lOuterNarrow;
            h->lWideCreate = lOuterWide;
        }
    } else {
        result = WndHandle::Call(pWnd, message, wParam, lParam, &bGone);
    }
    if (message == WM_ERASEBKGND)
        DropTemporaryDc(reinterpret_cast<HDC>(wParam));
    if (message == WM_NCDESTROY && !bGone && HandleOf(hWnd) == h)
        Detach(hWnd, pWnd);
    return result;
}

BOOL CreateFor(CWnd* pWnd, const CREATESTRUCT& cs) {
    const std::wstring className = WideFromUtf8(cs.lpszClass ? cs.lpszClass : "");
    const std::wstring name = WideFromUtf8(cs.lpszName ? cs.lpszName : "");
    g_pWndInit = pWnd;
    const HWND hWnd = ::CreateWindowExW(
        cs.dwExStyle, className.c_str(), cs.lpszName ? name.c_str() : nullptr, DWORD(cs.style),
        cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, Instance(), cs.lpCreateParams);
    g_pWndInit = nullptr;
    return hWnd != nullptr;
}

void Subclass(CWnd* pWnd, HWND hWnd) {
    WndHandle* h = Attach(pWnd, hWnd);
    h->pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WndProc)));
}

} // namespace win32

// Deliveries still running leave the object alone.
void backend::ForgetObject(CWnd* pWnd) {
    ForgetDeliveriesTo(pWnd);
}

namespace win32 {

CDC* TemporaryDc(HDC hDC) {
    auto& slot = TemporaryDcs()[hDC];
    if (!slot) {
        slot = std::make_unique<CDC>();
        slot->Attach(platform::WrapDc(hDC));
    }
    return slot.get();
}

void DropTemporaryDc(HDC hDC) {
    auto it = TemporaryDcs().find(hDC);
    if (it == TemporaryDcs().end())
        return;
    UnwrapDc(it->second->Detach());
    TemporaryDcs().erase(it);
}

} // namespace win32

CDC* DcFromParam(WPARAM wParam) {
    return wParam ? win32::TemporaryDc(reinterpret_cast<HDC>(wParam)) : nullptr;
}

} // namespace platform
