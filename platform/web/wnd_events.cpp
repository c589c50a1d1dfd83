// The page's input as window messages: keys for the window with the focus,
// mouse buttons for the window under the pointer (or the one that holds the
// button down), the frame's menu commands and the page going away.
#include "platform/common/app_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include <emscripten.h>

namespace platform::web {
namespace {

// The keyboard state flags of WM_KEYDOWN (the high word of lParam).
constexpr WORD KF_EXTENDED = 0x0100;
constexpr WORD KF_REPEAT = 0x4000;
constexpr WORD KF_UP = 0x8000;

// The modifiers of the page's keyboard and mouse events, as bits.
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

WndHandle* g_pFocus = nullptr;
WndHandle* g_pCapture = nullptr;
int g_nModifiers = 0;
bool g_bModal = false;

// The command of the accelerator table of the top-level window that the key
// press stands for, or 0.
UINT AcceleratorCommand(WndHandle* h, UINT vk, int nMods) {
    BYTE flags = FVIRTKEY;
    if (nMods & kShift)
        flags |= FSHIFT;
    if (nMods & kCtrl)
        flags |= FCONTROL;
    if (nMods & kAlt)
        flags |= FALT;
    constexpr BYTE kMatched = FVIRTKEY | FSHIFT | FCONTROL | FALT;
    for (const res::Accelerator& accel : TopOf(h)->accelerators)
        if (accel.key == vk && (accel.flags & kMatched) == flags)
            return accel.command;
    return 0;
}

// While a modal box is up only the dialog takes input (there is one at a
// time; a message box has no window here).
// Whether command nID is an item of the frame's menu that is greyed now; an
// accelerator leaves such a command out.
bool IsItemGreyed(const std::vector<res::MenuItem>& items, WndHandle* pFrame, UINT nID) {
    for (const res::MenuItem& item : items) {
        if (item.popup ? IsItemGreyed(item.items, pFrame, nID)
                       : item.id == nID && !IsCommandEnabled(pFrame, nID))
            return true;
    }
    return false;
}

bool TakesInput(WndHandle* h) {
    const bool bInDialog = TopOf(h)->bDialog;
    for (; h; h = h->pParent)
        if (!h->bEnabled)
            return false;
    return !g_bModal || bInDialog;
}

// The command of a dialog's default button: its first BS_DEFPUSHBUTTON, else
// IDOK, as the dialog manager has it.
UINT DefaultCommand(const WndHandle* pDialog) {
    for (const WndHandle* c : pDialog->children)
        if (c->windowClass == "BUTTON" && (c->dwStyle & 0x0F) == BS_DEFPUSHBUTTON)
            return c->nID;
    return IDOK;
}

// The deepest shown child of h under client point (x, y), which becomes
// relative to it.
WndHandle* ChildAt(WndHandle* h, int& x, int& y) {
    for (auto it = h->children.rbegin(); it != h->children.rend(); ++it) {
        WndHandle* c = *it;
        if (!c->bVisible || c->bControl || x < c->x || y < c->y || x >= c->x + c->cx ||
            y >= c->y + c->cy)
            continue;
        const int nEdge = EdgeOf(c);
        x -= c->x + nEdge;
        y -= c->y + nEdge;
        return ChildAt(c, x, y);
    }
    return h;
}

WPARAM MouseFlags(int nButtons, int nMods) {
    WPARAM flags = 0;
    if (nButtons & 1)
        flags |= MK_LBUTTON;
    if (nButtons & 2)
        flags |= MK_RBUTTON;
    if (nMods & kShift)
        flags |= MK_SHIFT;
    if (nMods & kCtrl)
        flags |= MK_CONTROL;
    return flags;
}

} // namespace

void SetFocusTo(WndHandle* h) {
    if (h == g_pFocus)
        return;
    WndHandle* pOld = g_pFocus;
    g_pFocus = h;
    if (IsLive(pOld))
        Dispatch(pOld, WM_KILLFOCUS, 0, 0);
    if (IsLive(h) && g_pFocus == h)
        Dispatch(h, WM_SETFOCUS, IsLive(pOld) ? reinterpret_cast<WPARAM>(pOld) : 0, 0);
}

WndHandle* FocusWindow() {
    return IsLive(g_pFocus) ? g_pFocus : nullptr;
}

void ForgetInput(WndHandle* h) {
    if (g_pFocus == h)
        g_pFocus = nullptr;
    if (g_pCapture == h)
        g_pCapture = nullptr;
}

bool IsModalRunning() {
    return g_bModal;
}

void SetModalRunning(bool bRunning) {
    g_bModal = bRunning;
}

void DispatchCommand(WndHandle* h, UINT nID) {
    if (IsLive(h) && !h->bDestroying)
        Dispatch(h, WM_COMMAND, nID, 0);
}

bool IsCommandEnabled(WndHandle* h, UINT nID) {
    if (!IsLive(h) || h->bDestroying)
        return false;
    CCmdUI state;
    state.m_nID = nID;
    state.DoUpdate(h->pWnd, TRUE);
    return state.m_bEnabled != FALSE;
}

// A key for the window with the focus: the frame's accelerators first, which
// run as commands of their own since a command may open a modal box.
bool DeliverKey(WndHandle* h, bool bDown, UINT vk, int nMods, bool bRepeat) {
    if (!IsLive(h) || !TakesInput(h))
        return false;
    WndHandle* pTop = TopOf(h);
    if (bDown && pTop->bDialog && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        // In a dialog Enter presses the default button and Esc is Cancel.
        Dispatch(pTop, WM_COMMAND, vk == VK_RETURN ? DefaultCommand(pTop) : IDCANCEL, 0);
        return true;
    }
    if (bDown) {
        if (const UINT nCommand = AcceleratorCommand(h, vk, nMods)) {
            if (!IsItemGreyed(pTop->menu, pTop, nCommand))
                RunKeyCommand(pTop, nCommand);
            return true;
        }
    }
    g_nModifiers = nMods;
    WORD flags = (vk >= VK_LEFT && vk <= VK_DOWN) ? KF_EXTENDED : 0;
    if (!bDown)
        flags |= KF_REPEAT | KF_UP;
    else if (bRepeat)
        flags |= KF_REPEAT;
    Dispatch(h, bDown ? WM_KEYDOWN : WM_KEYUP, vk, MAKELPARAM(1, flags));
    return true;
}

// A mouse event at client point (x, y) of top-level window pTop: for the
// window holding a button down, else for the one under the point.
void DeliverMouse(WndHandle* pTop, UINT message, int x, int y, int nButtons, int nMods) {
    WndHandle* h = g_pCapture;
    if (IsLive(h)) {
        int ox = 0, oy = 0;
        ClientOrigin(h, ox, oy);
        x -= ox;
        y -= oy;
    } else {
        h = ChildAt(pTop, x, y);
    }
    DeliverMouseTo(h, message, x, y, nButtons, nMods);
}

void DeliverMouseTo(WndHandle* h, UINT message, int x, int y, int nButtons, int nMods) {
    if (!IsLive(h) || !TakesInput(h))
        return;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        g_pCapture = h;
        if (h->pParent)
            SetFocusTo(h);
    } else if ((message == WM_LBUTTONUP || message == WM_RBUTTONUP) && nButtons == 0) {
        g_pCapture = nullptr;
    } else if (message == WM_MOUSEMOVE && nButtons == 0) {
        return; // moves count only while a button is held
    }
    if (message == WM_LBUTTONDOWN && nButtons == -1)
        message = (h->nClassStyle & CS_DBLCLKS) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    if (IsLive(h))
        Dispatch(h, message, MouseFlags(nButtons < 0 ? 1 : nButtons, nMods),
                 MAKELPARAM(WORD(x), WORD(y)));
}

int Modifiers() {
    return g_nModifiers;
}

// A key's command may open a modal box, so it runs in a call that can wait
// for one. On the game's page the page makes a call of its own once the
// key's has returned; in a test program the key comes from the test's own
// call, which can wait, and the command runs at once, as on the desktop.
void RunKeyCommand(WndHandle* pTop, UINT nCommand) {
    if (IsTestProgram())
        RunCommand(IdOf(pTop), nCommand);
    else
        js_post_command(IdOf(pTop), int(nCommand));
}

void RunCommand(int nId, UINT nCommand) {
    if (WndHandle* h = FromId(nId))
        if (!IsModalRunning() && h->bEnabled)
            DispatchCommand(h, nCommand);
    // A command may have changed the game's files (Reset Game removes the
    // progress); the storage follows.
    js_persist_file(kProgressFile);
}

} // namespace platform::web

namespace pw = platform::web;

short GetKeyState(int nVirtKey) {
    int nBit = 0;
    switch (nVirtKey) {
    case VK_SHIFT:
        nBit = 1;
        break;
    case VK_CONTROL:
        nBit = 2;
        break;
    case VK_MENU:
        nBit = 4;
        break;
    default:
        return 0;
    }
    return (pw::Modifiers() & nBit) ? static_cast<short>(0x8000) : 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int zunt_key(int bDown, int vk, int nMods, int bRepeat) {
    return pw::DeliverKey(pw::FocusWindow(), bDown != 0, UINT(vk), nMods, bRepeat != 0) ? 1 : 0;
}

// nButtons: the buttons held after the event (1 left, 2 right); -1 for the
// second press of a double click.
EMSCRIPTEN_KEEPALIVE void zunt_mouse(int nId, int message, int x, int y, int nButtons, int nMods) {
    if (platform::WndHandle* pTop = pw::FromId(nId))
        pw::DeliverMouse(pTop, UINT(message), x, y, nButtons, nMods);
}

// May wait inside for a modal box: the page calls it as a call that can.
EMSCRIPTEN_KEEPALIVE void zunt_command(int nId, int nCommand) {
    pw::RunCommand(nId, UINT(nCommand));
}

// Whether the frame's command route has a handler for the command.
EMSCRIPTEN_KEEPALIVE int zunt_command_enabled(int nId, int nCommand) {
    platform::WndHandle* h = pw::FromId(nId);
    if (!h || pw::IsModalRunning() || !h->bEnabled)
        return 0;
    return pw::IsCommandEnabled(h, UINT(nCommand)) ? 1 : 0;
}

// The page is going away: the main window closes as its close box would,
// at the end of the session, where no box can be answered any more.
EMSCRIPTEN_KEEPALIVE void zunt_close() {
    platform::SetSessionEnding();
    platform::CloseMainWindow();
}

} // extern "C"
