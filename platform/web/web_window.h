// The backend's record of one window: its place, styles, timers and place
// among its parent's children. A top-level window owns the pixels its whole
// client area shows; the page puts them on a canvas. Internal to the browser
// backend.
#pragma once

#include "platform/common/resources.h"
#include "platform/common/wnd_records.h"
#include "platform/resfile/resfile.h"
#include "platform/web/web_gdi.h"
#include "platform/wnd.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct WndHandle {
    CWnd* pWnd = nullptr;
    WndHandle* pParent = nullptr;
    std::vector<WndHandle*> children;

    // The outer rectangle: in the parent's client coordinates for a child,
    // on the page for a top-level window (whose size counts its menu bar).
    int x = 0, y = 0, cx = 0, cy = 0;
    int nMenuHeight = 0;
    bool bVisible = false;
    bool bEnabled = true;

    UINT nClassStyle = 0;
    bool bClassBackground = false;
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT nID = 0;
    std::string text;
    // A dialog: shown by the page as a box of its own; its controls are
    // records without pixels.
    bool bDialog = false;
    bool bControl = false;
    std::string windowClass; // a control's: "STATIC" or "BUTTON"
    std::string font;        // a dialog's: the CSS font its controls show texts in
    std::vector<res::Accelerator> accelerators;
    std::vector<res::MenuItem> menu; // a frame's menu bar

    // The pixels of a top-level window's client area, and its canvas.
    Pixels surface;
    bool bCanvas = false;

    std::map<UINT_PTR, UINT> timers; // id -> interval in milliseconds
    // A minimised top-level window keeps its size but reports none.
    bool bMinimized = false;
    bool bSizeSent = false;
    UINT nLastSizeType = SIZE_RESTORED;
    int nLastCx = -1, nLastCy = -1;
    bool bDirty = false;
    int nRepaintRequests = 0;
    bool bDestroying = false;
    bool bCreated = false;

    static LRESULT Call(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam,
                        bool* pbGone = nullptr);
    static void CallPostNcDestroy(CWnd* pWnd);
};

namespace web {

// The game folder the page's data fills, and the progress file in it that
// the browser's storage keeps.
constexpr const char* kGameFolder = "/zunt";
constexpr const char* kProgressFile = "levels/settings.dat";

// Creates the record; it is owned by the window list until DestroyHandle.
WndHandle* CreateHandle(CWnd* pWnd, WndHandle* pParent, const CREATESTRUCT& cs);
// Places the new window, sends WM_CREATE (-1 destroys it again and fails),
// reports its size and shows it when cs asks for WS_VISIBLE.
BOOL FinishCreate(WndHandle* h, CREATESTRUCT& cs);
void RunDeferredPostNcDestroy();
void DestroyHandle(WndHandle* h);

LRESULT Dispatch(WndHandle* h, UINT message, WPARAM wParam, LPARAM lParam);
// A window's number on the page, and back; 0 and null for none.
int IdOf(const WndHandle* h);
WndHandle* FromId(int nId);

WndHandle* TopOf(WndHandle* h);
// The width of the edge round a child window's client area.
int EdgeOf(const WndHandle* h);
int ClientWidth(const WndHandle* h);
int ClientHeight(const WndHandle* h);
// The client area's top-left corner within the top-level window's client area.
void ClientOrigin(const WndHandle* h, int& x, int& y);
// Whether the window and all its parents are shown.
bool IsShown(const WndHandle* h);
// Reports the client size with WM_SIZE when it changed.
void NotifySize(WndHandle* h);
// Moves and sizes a window; a top-level one gets pixels of the new size.
void SetGeometry(WndHandle* h, int x, int y, int cx, int cy);

// Painting: a request for the next animation frame, and the paint itself of
// every window that asked, parents before children. bForce paints the
// window's whole tree.
void RequestPaint(WndHandle* h);
void PaintNow(WndHandle* h, bool bForce);
void PaintAll();

void KillAllTimers(WndHandle* h);
void SetFocusTo(WndHandle* h);
WndHandle* FocusWindow();
// Forgets the window as the target of input (focus, a held mouse button).
void ForgetInput(WndHandle* h);

// The program is a test program (platform::testing::InitOffscreen): its
// message loop returns to the test, and the page it may run in is not the
// game's.
bool IsTestProgram();
void SetTestProgram();

// A modal box is up: the windows under it take no input.
bool IsModalRunning();
void SetModalRunning(bool bRunning);

// Delivers a command to the frame the way a menu choice does.
void DispatchCommand(WndHandle* h, UINT nID);
// Runs a command of top-level window nId as a call of its own, which may
// wait for a modal box, and keeps the progress file in the browser's storage
// after it.
void RunCommand(int nId, UINT nCommand);
// Runs the command an accelerator of top-level window pTop stands for.
void RunKeyCommand(WndHandle* pTop, UINT nCommand);
// Whether the frame's command route enables the command: its update handler
// (ON_UPDATE_COMMAND_UI) says, else whether it has a handler.
bool IsCommandEnabled(WndHandle* h, UINT nID);

// Input as the page delivers it. nMods: 1 Shift, 2 Ctrl, 4 Alt. A key goes
// to window h; a mouse event at client point (x, y) of top-level window pTop
// goes to the window under it (or the one holding a button down), with
// nButtons the buttons held after it (1 left, 2 right; -1: the second press
// of a double click).
bool DeliverKey(WndHandle* h, bool bDown, UINT vk, int nMods, bool bRepeat);
void DeliverMouse(WndHandle* pTop, UINT message, int x, int y, int nButtons, int nMods);
// The same for window h itself at its client point (x, y).
void DeliverMouseTo(WndHandle* h, UINT message, int x, int y, int nButtons, int nMods);

} // namespace web
} // namespace platform
