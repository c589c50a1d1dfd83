// Test hooks: input, close requests, menus and pictures of windows, driven
// through the same calls the page makes.
#include "platform/web/web_window.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <emscripten.h>

namespace pw = platform::web;

namespace platform::testing {
namespace {

int ButtonsAfter(UINT message, UINT nFlags) {
    int nButtons = ((nFlags & MK_LBUTTON) ? 1 : 0) | ((nFlags & MK_RBUTTON) ? 2 : 0);
    if (message == WM_LBUTTONDOWN)
        nButtons |= 1;
    if (message == WM_RBUTTONDOWN)
        nButtons |= 2;
    if (message == WM_LBUTTONUP)
        nButtons &= ~1;
    if (message == WM_RBUTTONUP)
        nButtons &= ~2;
    return nButtons;
}

// Hands each command item of the frame's menu to visit with its pop-up's
// title; stops at the first item visit accepts.
template <class Visit>
bool VisitItems(const std::vector<res::MenuItem>& items, const std::string& popup, Visit& visit) {
    for (const res::MenuItem& item : items) {
        if (item.popup) {
            if (VisitItems(item.items, item.text, visit))
                return true;
        } else if (!(item.id == 0 && item.text.empty()) && visit(popup, item)) {
            return true;
        }
    }
    return false;
}

} // namespace

void ProcessEvents(int nMilliseconds) {
    emscripten_sleep(unsigned(std::max(0, nMilliseconds)));
}

void SendKey(CWnd* pWnd, UINT vk, const char* /*text*/, bool shift, bool autoRepeat, bool ctrl) {
    if (!pWnd || !platform::IsLive(pWnd->m_hWnd))
        return;
    const int nMods = (shift ? 1 : 0) | (ctrl ? 2 : 0);
    WndHandle* h = pWnd->m_hWnd;
    pw::DeliverKey(h, true, vk, nMods, autoRepeat);
    if (platform::IsLive(h))
        pw::DeliverKey(h, false, vk, nMods, autoRepeat);
}

void SendMouseEvent(CWnd* pWnd, UINT message, int x, int y, UINT nFlags) {
    if (pWnd && platform::IsLive(pWnd->m_hWnd))
        pw::DeliverMouseTo(pWnd->m_hWnd, message, x, y, ButtonsAfter(message, nFlags), 0);
}

void SendMouseButton(CWnd* pWnd, int x, int y, bool press) {
    SendMouseEvent(pWnd, press ? WM_LBUTTONDOWN : WM_LBUTTONUP, x, y, press ? 0 : MK_LBUTTON);
}

void SendClick(CWnd* pWnd, int x, int y, bool doubleClick) {
    if (!pWnd || !platform::IsLive(pWnd->m_hWnd))
        return;
    WndHandle* h = pWnd->m_hWnd;
    // The desktop's order: the second press of a double click comes as one.
    const int kPresses[] = {1, -1};
    for (int i = 0; i < (doubleClick ? 2 : 1); ++i) {
        pw::DeliverMouseTo(h, WM_LBUTTONDOWN, x, y, kPresses[i], 0);
        pw::DeliverMouseTo(h, WM_LBUTTONUP, x, y, 0, 0);
    }
}

void SendClose(CWnd* pWnd) {
    if (!pWnd || !platform::IsLive(pWnd->m_hWnd))
        return;
    WndHandle* pTop = pw::TopOf(pWnd->m_hWnd);
    pw::Dispatch(pTop, pTop->bDialog ? WM_COMMAND : WM_CLOSE, pTop->bDialog ? IDCANCEL : 0, 0);
}

res::Image GrabWindow(CWnd* pWnd) {
    res::Image image;
    if (!pWnd || !platform::IsLive(pWnd->m_hWnd))
        return image;
    WndHandle* h = pWnd->m_hWnd;
    pw::PaintNow(h, true);
    if (!platform::IsLive(h) || h->bDialog)
        return image;
    const Pixels& surface = pw::TopOf(h)->surface;
    // The window with its edge; a top-level window is its client area.
    int x = 0, y = 0;
    pw::ClientOrigin(h, x, y);
    const int nEdge = pw::EdgeOf(h);
    x -= nEdge;
    y -= nEdge;
    image.width = h->pParent ? h->cx : surface.width;
    image.height = h->pParent ? h->cy : surface.height;
    image.pixels.assign(std::size_t(image.width) * std::size_t(image.height), 0xFF000000u);
    for (int row = 0; row < image.height; ++row)
        for (int col = 0; col < image.width; ++col)
            if (x + col >= 0 && y + row >= 0 && x + col < surface.width && y + row < surface.height)
                image.pixels[std::size_t(row) * image.width + col] =
                    surface.data[std::size_t(y + row) * surface.width + (x + col)];
    return image;
}

std::vector<MenuEntry> MenuEntries(CWnd* pFrame) {
    std::vector<MenuEntry> entries;
    if (!pFrame || !platform::IsLive(pFrame->m_hWnd))
        return entries;
    WndHandle* h = pFrame->m_hWnd;
    auto visit = [&](const std::string& popup, const res::MenuItem& item) {
        entries.push_back(MenuEntry{popup, item.text, item.id, pw::IsCommandEnabled(h, item.id)});
        return false;
    };
    VisitItems(h->menu, std::string(), visit);
    return entries;
}

bool ChooseMenuItem(CWnd* pFrame, UINT nID) {
    if (!pFrame || !platform::IsLive(pFrame->m_hWnd))
        return false;
    WndHandle* h = pFrame->m_hWnd;
    auto visit = [&](const std::string&, const res::MenuItem& item) {
        if (item.id != nID || !pw::IsCommandEnabled(h, nID))
            return false;
        pw::DispatchCommand(h, nID);
        return true;
    };
    return VisitItems(h->menu, std::string(), visit);
}

// Test programs run under Node, where the page's calls do nothing, or in a
// page of their own, which is not the game's.
void InitOffscreen() {
    pw::SetTestProgram();
}

// Whatever still waits (a timer, a posted message) must not keep the program
// from ending with this code.
int EndTestProgram(int nExitCode) {
    emscripten_force_exit(nExitCode);
    return nExitCode;
}

} // namespace platform::testing
