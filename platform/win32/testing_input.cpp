// Test hooks: the message loop, input, close requests, menus and pictures of
// windows, delivered as the window system delivers them.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace pw = platform::win32;

namespace platform::testing {
namespace {

constexpr WORD KF_EXTENDED_KEY = 0x0100;
constexpr WORD KF_PREVIOUS_DOWN = 0x4000;
constexpr WORD KF_RELEASED = 0x8000;

bool IsExtendedKey(UINT vk) {
    return vk >= VK_PRIOR && vk <= VK_DOWN;
}

LPARAM KeyParam(UINT vk, WORD flags) {
    const WORD scan = WORD(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC) & 0xFF);
    return MAKELPARAM(1, WORD(scan | flags | (IsExtendedKey(vk) ? KF_EXTENDED_KEY : 0)));
}

bool IsDialog(HWND hWnd) {
    const WndHandle* h = pw::HandleOf(hWnd);
    return h && h->bDialog;
}

std::string MenuText(HMENU hMenu, UINT nPos) {
    wchar_t text[256] = L"";
    ::GetMenuStringW(hMenu, nPos, text, int(std::size(text)), MF_BYPOSITION);
    return pw::Utf8FromWide(text);
}

// Opens each pop-up of the frame's menu in turn (WM_INITMENUPOPUP brings its
// items up to date, as opening it on screen does) and hands each command
// item to visit. Stops at the first item visit accepts; returns whether one
// was accepted.
template <class Visit> bool VisitMenuItems(CWnd* pFrame, Visit visit) {
    HMENU hMenu = pFrame && pFrame->m_hWnd ? ::GetMenu(pFrame->m_hWnd) : nullptr;
    if (!hMenu)
        return false;
    const int nPopups = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nPopups; ++i) {
        HMENU hPopup = ::GetSubMenu(hMenu, i);
        if (!hPopup)
            continue;
        ::SendMessageW(pFrame->m_hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup),
                       MAKELPARAM(WORD(i), FALSE));
        const std::string popup = MenuText(hMenu, UINT(i));
        const int nItems = ::GetMenuItemCount(hPopup);
        for (int j = 0; j < nItems; ++j) {
            const UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID == UINT(-1) || nID == 0)
                continue;
            const UINT state = ::GetMenuState(hPopup, UINT(j), MF_BYPOSITION);
            const bool bEnabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
            if (visit(MenuEntry{popup, MenuText(hPopup, UINT(j)), nID, bEnabled}))
                return true;
        }
    }
    return false;
}

} // namespace

void InitOffscreen() {}

int EndTestProgram(int nExitCode) {
    return nExitCode;
}

void ProcessEvents(int nMilliseconds) {
    const ULONGLONG end = ::GetTickCount64() + ULONGLONG(std::max(nMilliseconds, 0));
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT || pw::TranslateFrameAccelerator(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            break;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(std::min<ULONGLONG>(end - now, 5)),
                                    QS_ALLINPUT);
    }
}

// A dialog's keys go through its modal loop, which turns Enter and Esc into
// its commands; any other window gets them at once.
namespace {
// Holds the thread's Ctrl key down, as GetKeyState sees it, for its lifetime.
class CCtrlHeld {
public:
    explicit CCtrlHeld(bool bHeld) : m_bHeld(bHeld) {
        if (m_bHeld)
            SetCtrl(0x80);
    }
    ~CCtrlHeld() {
        if (m_bHeld)
            SetCtrl(0);
    }
    CCtrlHeld(const CCtrlHeld&) = delete;
    CCtrlHeld& operator=(const CCtrlHeld&) = delete;

private:
    static void SetCtrl(BYTE nState) {
        BYTE keys[256];
        if (::GetKeyboardState(keys)) {
            keys[VK_CONTROL] = nState;
            ::SetKeyboardState(keys);
        }
    }
    bool m_bHeld;
};
} // namespace

void SendKey(CWnd* pWnd, UINT vk, const char* /*text*/, bool /*shift*/, bool autoRepeat,
             bool ctrl) {
    if (!pWnd || !pWnd->m_hWnd)
        return;
    const CCtrlHeld ctrlHeld(ctrl);
    const HWND hWnd = pWnd->m_hWnd;
    const LPARAM down = KeyParam(vk, autoRepeat ? KF_PREVIOUS_DOWN : 0);
    const LPARAM up = KeyParam(vk, KF_PREVIOUS_DOWN | KF_RELEASED);
    if (IsDialog(hWnd)) {
        HWND hFocus = ::GetFocus();
        const HWND hTarget = hFocus && ::IsChild(hWnd, hFocus) ? hFocus : hWnd;
        ::PostMessageW(hTarget, WM_KEYDOWN, vk, down);
        ::PostMessageW(hTarget, WM_KEYUP, vk, up);
        return;
    }
    // The press goes through the frame's accelerators, as the message loop
    // takes it; the release reaches the window either way.
    MSG msg{hWnd, WM_KEYDOWN, vk, down, 0, {0, 0}};
    if (!pw::TranslateFrameAccelerator(&msg))
        ::SendMessageW(hWnd, WM_KEYDOWN, vk, down);
    if (::IsWindow(hWnd))
        ::SendMessageW(hWnd, WM_KEYUP, vk, up);
}

void SendMouseButton(CWnd* pWnd, int x, int y, bool press) {
    if (pWnd && pWnd->m_hWnd)
        ::SendMessageW(pWnd->m_hWnd, press ? WM_LBUTTONDOWN : WM_LBUTTONUP, press ? MK_LBUTTON : 0,
                       MAKELPARAM(WORD(x), WORD(y)));
}

void SendMouseEvent(CWnd* pWnd, UINT message, int x, int y, UINT nFlags) {
    if (!pWnd || !pWnd->m_hWnd)
        return;
    // The key flags tell the buttons held after the event.
    switch (message) {
    case WM_LBUTTONDOWN:
        nFlags |= MK_LBUTTON;
        break;
    case WM_LBUTTONUP:
        nFlags &= ~UINT(MK_LBUTTON);
        break;
    case WM_RBUTTONDOWN:
        nFlags |= MK_RBUTTON;
        break;
    case WM_RBUTTONUP:
        nFlags &= ~UINT(MK_RBUTTON);
        break;
    case WM_MOUSEMOVE:
        break;
    default:
        return;
    }
    ::SendMessageW(pWnd->m_hWnd, message, nFlags, MAKELPARAM(WORD(x), WORD(y)));
}

// The second press of a double click is a double-click message only for a
// window whose class asks for them.
void SendClick(CWnd* pWnd, int x, int y, bool doubleClick) {
    if (!pWnd || !pWnd->m_hWnd)
        return;
    const HWND hWnd = pWnd->m_hWnd;
    const LPARAM point = MAKELPARAM(WORD(x), WORD(y));
    ::SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
    if (::IsWindow(hWnd))
        ::SendMessageW(hWnd, WM_LBUTTONUP, 0, point);
    if (!doubleClick || !::IsWindow(hWnd))
        return;
    const bool bDbl = (::GetClassLongW(hWnd, GCL_STYLE) & CS_DBLCLKS) != 0;
    ::SendMessageW(hWnd, bDbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, point);
    if (::IsWindow(hWnd))
        ::SendMessageW(hWnd, WM_LBUTTONUP, 0, point);
}

// The close box: the system command of the top-level window.
void SendClose(CWnd* pWnd) {
    if (pWnd && pWnd->m_hWnd)
        ::SendMessageW(::GetAncestor(pWnd->m_hWnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The window is painted afresh through its paint messages, then read back
// from the screen with its edge.
res::Image GrabWindow(CWnd* pWnd) {
    res::Image image;
    if (!pWnd || !pWnd->m_hWnd)
        return image;
    const HWND hWnd = pWnd->m_hWnd;
    ::RedrawWindow(hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0)
        return image;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h; // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hWindowDC = ::GetWindowDC(hWnd);
    HBITMAP hBitmap = ::CreateDIBSection(hWindowDC, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HDC hMemDC = ::CreateCompatibleDC(hWindowDC);
    if (hBitmap && hMemDC) {
        HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
        ::BitBlt(hMemDC, 0, 0, w, h, hWindowDC, 0, 0, SRCCOPY);
        ::GdiFlush();
        image.width = w;
        image.height = h;
        image.pixels.resize(std::size_t(w) * std::size_t(h));
        std::memcpy(image.pixels.data(), pBits, image.pixels.size() * sizeof(std::uint32_t));
        for (std::uint32_t& px : image.pixels)
            px |= 0xFF000000u;
        ::SelectObject(hMemDC, hOld);
    }
    if (hMemDC)
        ::DeleteDC(hMemDC);
    if (hBitmap)
        ::DeleteObject(hBitmap);
    ::ReleaseDC(hWnd, hWindowDC);
    return image;
}

std::vector<MenuEntry> MenuEntries(CWnd* pFrame) {
    std::vector<MenuEntry> entries;
    VisitMenuItems(pFrame, [&](const MenuEntry& entry) {
        entries.push_back(entry);
        return false;
    });
    return entries;
}

bool ChooseMenuItem(CWnd* pFrame, UINT nID) {
    return VisitMenuItems(pFrame, [pFrame, nID](const MenuEntry& entry) {
        if (entry.nID != nID || !entry.bEnabled)
            return false;
        pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
        return true;
    });
}

} // namespace platform::testing
