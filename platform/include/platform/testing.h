// Hooks for tests: they let a test answer message boxes, fail start-up and
// look at timers without a screen or real time. The game never calls these.
#pragma once

#include "platform/resfile/resfile.h"
#include "platform/types.h"

#include <functional>
#include <string>
#include <vector>

class CDialog;
class CWnd;

namespace platform::testing {
// Answers every message box instead of showing it; null restores real boxes.
using MessageBoxHandler = std::function<int(const char* text, const char* caption, UINT type)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
// Makes AfxOleInit fail, to exercise the start-up failure path.
void SetOleInitFails(bool fails);
// Whether timer nIDEvent of the window runs, and its interval in milliseconds.
bool IsTimerRunning(const CWnd* pWnd, UINT_PTR nIDEvent);
UINT TimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent);
// How many repaints of the window have been requested (InvalidateRect) since
// it was created.
int RepaintRequests(const CWnd* pWnd);

// Windows are built from these resources instead of the program's own; null
// goes back to the program's. The object must outlive its use.
void SetResources(const res::ResourceFile* pResources);

// Runs the toolkit's events for about nMilliseconds (at least once), deferred
// deletions included.
void ProcessEvents(int nMilliseconds = 0);

// Input as the desktop delivers it to the window's client area. vk is the
// key's virtual-key code; text is what the key types (the case tells Shift or
// Caps Lock).
void SendKey(CWnd* pWnd, UINT vk, const char* text = "", bool shift = false,
             bool autoRepeat = false, bool ctrl = false);
// A left click (press and release) at client point (x, y); a double click is
// two clicks, the second press being the double-click event.
void SendClick(CWnd* pWnd, int x, int y, bool doubleClick = false);
void SendMouseButton(CWnd* pWnd, int x, int y, bool press);
// One mouse event at client point (x, y): WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_RBUTTONDOWN, WM_RBUTTONUP, or WM_MOUSEMOVE with the buttons of nFlags
// (MK_LBUTTON, MK_RBUTTON) held.
void SendMouseEvent(CWnd* pWnd, UINT message, int x, int y, UINT nFlags = 0);
// The window manager's close request (the close box, Alt+F4).
void SendClose(CWnd* pWnd);
// The pixels of the window as it shows now, painted through its paint events.
res::Image GrabWindow(CWnd* pWnd);

// The frame's menu as the user would see it after opening each pop-up.
struct MenuEntry {
    std::string popup; // the text of the pop-up holding the item
    std::string text;
    UINT nID = 0;
    bool bEnabled = false;
};
std::vector<MenuEntry> MenuEntries(CWnd* pFrame);
// Chooses the menu item nID as a click on it would; false when there is none.
bool ChooseMenuItem(CWnd* pFrame, UINT nID);

// Answers the Open and Save As boxes instead of showing them: given whether
// it is an Open box and the file name offered, returns the chosen path, or an
// empty text for Cancel. Null restores the real boxes.
using FileDialogHandler = std::function<std::string(bool bOpen, const std::string& fileName)>;
void SetFileDialogHandler(FileDialogHandler handler);
// Sees the programs ShellExecute would start instead of starting them: the
// file, its arguments and its working folder; returns whether it "started".
// Null starts programs again.
using ShellExecuteHandler = std::function<bool(const std::string& file, const std::string& params,
                                               const std::string& directory)>;
void SetShellExecuteHandler(ShellExecuteHandler handler);

// The text on the window system's clipboard now; empty when it holds none.
std::string ClipboardText();

// Called with the running dialog once it shows, inside its modal loop; null
// removes the hook.
using DialogHook = std::function<void(CDialog*)>;
void SetDialogHook(DialogHook hook);
// The controls of a dialog that runs, in creation order.
struct DialogControl {
    int nID = 0;
    std::string windowClass; // "STATIC" or "BUTTON"
    DWORD dwStyle = 0;
    CRect rect;            // in the dialog's client coordinates
    std::string text;      // as the template gives it
    std::string shownText; // as shown: without '&' markers, wrapped
    bool bDefault = false;
    bool bHasPicture = false;
    bool bVisible = false;
    // The shown text needs no more room than the control has: no line wider
    // and no more lines than its height holds.
    bool bTextFits = true;
};
std::vector<DialogControl> DialogControls(const CWnd* pDialog);

// The program's start-up in this process: InitInstance of the application
// object, then its message loop when that succeeded. Returns the exit code.
int RunInitInstance();
// Asks the toolkit to quit, as the desktop does at the end of a session.
void RequestQuit();
} // namespace platform::testing

namespace platform::testing {
// Creates the toolkit's application object on the offscreen platform (no
// screen needed) unless one exists. Call once at the start of a test program.
void InitOffscreen();
// Ends a test program with the exit code of its tests (RUN_ALL_TESTS()):
// main returns what this returns. A program that waited for events in the
// browser has left its first call long before its main returns, so there
// the program exits here.
int EndTestProgram(int nExitCode);
} // namespace platform::testing
