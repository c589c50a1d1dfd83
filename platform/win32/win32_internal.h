// Pieces of the Win32 backend shared between its files. Internal to the
// backend.
#pragma once

#include "platform/app.h"
#include "platform/common/app_backend.h"
#include "platform/resfile/resfile.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// What the backend keeps for each window of ours beside the window system's
// own record: the object, its timers and what the tests may ask about.
struct WndHandle {
    CWnd* pWnd = nullptr;
    // A window made by the window system itself (a dialog) is subclassed; its
    // default processing is the procedure it had before.
    WNDPROC pfnSuper = nullptr;
    bool bDialog = false;
    std::map<UINT_PTR, UINT> timers; // id -> interval in milliseconds
    int nRepaintRequests = 0;
    bool bDestroySent = false;
    // A frame's accelerator table, owned by the record.
    HACCEL hAccel = nullptr;
    // While WM_NCCREATE or WM_CREATE is delivered: the UTF-8 creation record
    // the object was given and the window system's own, which the default
    // processing gets instead.
    LPARAM lNarrowCreate = 0;
    LPARAM lWideCreate = 0;

    WndHandle() = default;
    WndHandle(const WndHandle&) = delete;
    WndHandle& operator=(const WndHandle&) = delete;
    ~WndHandle() {
        if (hAccel)
            ::DestroyAcceleratorTable(hAccel);
    }

    // Delivers a message to the object: Default() works on it while the
    // object's WindowProc runs. Sets *pbGone when the object was deleted
    // meanwhile.
    static LRESULT Call(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool* pbGone);
    static void CallPostNcDestroy(CWnd* pWnd);
};

namespace win32 {

HINSTANCE Instance();

// The one window procedure of every window of ours.
LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Creates the window described by cs for pWnd; the object is attached to
// its window by the first message the window gets. pWnd may be gone when
// this returns FALSE (a frame deletes itself with its failed window).
BOOL CreateFor(CWnd* pWnd, const CREATESTRUCT& cs);
// Attaches pWnd to a window the window system made (a dialog), taking over
// its messages.
void Subclass(CWnd* pWnd, HWND hWnd);
// The record of a window of ours, or null.
WndHandle* HandleOf(HWND hWnd);
// A context for an HDC the window system hands to a message (WM_ERASEBKGND),
// valid until the message is handled.
CDC* TemporaryDc(HDC hDC);
void DropTemporaryDc(HDC hDC);

// Resources: the test's set when one is installed, else the program's own.
const res::ResourceFile* TestResources();
std::string ResourceString(UINT nID);
HICON ResourceIcon(UINT nID, int nSize);
HMENU ResourceMenu(UINT nID);
// The FVIRTKEY entries of accelerator table nID as a table of their own,
// which the caller destroys; null when there is none.
HACCEL ResourceAccelerators(UINT nID);
// The bytes of a dialog template, DWORD-aligned as the dialog manager wants
// them; empty when there is none.
std::vector<DWORD> DialogTemplateBytes(UINT nID);

// UTF-8, the text of the program, to and from UTF-16, the window system's.
// Every call of the window system that takes or gives text is its W form.
std::wstring WideFromUtf8(const std::string& utf8);
// nLength -1: up to the terminator.
std::string Utf8FromWide(const wchar_t* wide, int nLength = -1);

int ShowMessageBox(HWND hOwner, const char* lpszText, const char* lpszCaption, UINT nType);

// Runs the test's hook when the message is the one posted for it to a dialog
// that shows; true when it was that message.
bool RunDialogHook(CWnd* pWnd, UINT message);

// Enables each item of a pop-up exactly when the frame's command route has a
// handler for it.
void UpdateMenuPopup(CWnd* pFrame, HMENU hPopup);

// Turns a key message into the command of the accelerator table of the
// frame it was pressed in, sent to the frame; true when it did, and the
// message is then not to be delivered.
bool TranslateFrameAccelerator(MSG* pMsg);

// Closing requests from outside: Ctrl+C and termination signals close the
// main window as its close box does.
void InstallCloseRequests(HWND hMainWnd);
void RemoveCloseRequests();

// Registers the window classes of the common controls (the system's
// InitCommonControls, kept apart from the framework's name for it).
void InitSystemCommonControls();

} // namespace win32
} // namespace platform
