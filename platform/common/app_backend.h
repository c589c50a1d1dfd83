// The application framework's pieces that are the same on every backend (the
// application object, a frame's title, a file box's answer), and what they ask
// of the backend they run on: the functions of namespace backend, which each
// backend defines. Internal to the platform layer.
#pragma once

#include "platform/app.h"
#include "platform/testing.h"

#include <string>

namespace platform {

// The main window is gone: the application lets go of it and ends its loop.
void OnWindowGone(CWnd* pWnd);
// Sends WM_CLOSE to the main window if it exists.
void CloseMainWindow();
// What the program's entry point does once the window system is up:
// InitInstance, then the message loop when it succeeded. Returns the exit code.
int RunApplication();
// The title of the frame made from resource id nIDResource: its string up to
// the first line break.
std::string FrameTitle(UINT nIDResource);
// The record LoadFrame makes a frame's window from: its title (kept in
// title, which cs names), parent, style and creation context, what the
// backend adds (backend::PrepareFrameStruct), then the frame's
// PreCreateWindow. False when that refuses.
bool PrepareFrame(CFrameWnd& frame, UINT nIDResource, DWORD dwStyle, CWnd* pParentWnd,
                  CCreateContext* pContext, std::string& title, CREATESTRUCT& cs);
// Whether a test asked AfxOleInit to fail.
bool OleInitMustFail();
// The program is ending from outside: a signal, the end of the desktop
// session. Safe to call from a signal handler or another thread.
void SetSessionEnding();
bool SessionEnding();
// What a test runs inside a dialog's modal loop once it shows
// (testing::SetDialogHook); empty when none.
testing::DialogHook& DialogTestHook();
// What a message box answers at once, without showing, while the session
// ends: its text goes to the log (see AfxMessageBox).
int AnswerWithoutShowing(const char* lpszText, const char* lpszCaption, UINT nType);

namespace backend {

// A string of the string table, empty when it is missing.
std::string LoadString(UINT nID);
// Adds to a frame's creation record what only the backend knows: where a
// frame opens when nobody places it, and how it names the program.
void PrepareFrameStruct(CREATESTRUCT& cs, UINT nIDResource);
// See AfxPrintToConsole.
void PrintToConsole(const char* lpszText, bool bError);
// A message box that no window owns; while the session ends it only writes
// to the log (AnswerWithoutShowing).
int ShowMessageBox(const char* lpszText, const char* lpszCaption, UINT nType);

// The system's Open (bOpen) or Save As box, starting from fileName and
// offering the filter's entries ("Text (*.txt)|*.txt||"); dwFlags are the
// OFN_ flags. Returns the path chosen, empty when the box was cancelled.
std::string AskFileName(bool bOpen, const std::string& fileName, const std::string& filter,
                        const std::string& defExt, DWORD dwFlags, CWnd* pParentWnd);
// Starts the program lpFile with its arguments in the working folder
// lpDirectory (null or empty: this program's), without waiting for it;
// whether it started (see ShellExecute).
bool StartProgram(const char* lpFile, const std::string& params, const char* lpDirectory,
                  int nShowCmd);

// Whether the path's file name has an extension, by the conventions of the
// system the backend runs on.
bool HasExtension(const std::string& path);

// Runs the message loop of the main window until EndMessageLoop or a request
// from outside ends it. Closing requests from outside (a signal, the end of the
// desktop session) are taken while it runs.
void RunMessageLoop(CWnd* pMainWnd);
void EndMessageLoop();

// Calls the PostNcDestroy the backend put off for windows whose creation
// failed outside a message loop.
void FinishDestroyedWindows();
// Frees what the backend keeps of destroyed windows once no loop runs.
void FreeDestroyedWindows();
// Undoes what the application set up on the way (OLE) once it has ended.
void EndApplication();

} // namespace backend
} // namespace platform
