// What the application object asks of the Win32 backend: its message loop,
// its message boxes and strings, OLE and the common controls.
#include "platform/common/app_backend.h"
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <ole2.h>

namespace pw = platform::win32;

namespace {
bool& OleInitialised() {
    static bool bInitialised = false;
    return bInitialised;
}
} // namespace

BOOL AfxOleInit() {
    if (platform::OleInitMustFail())
        return FALSE;
    if (!OleInitialised()) {
        if (FAILED(::OleInitialize(nullptr)))
            return FALSE;
        OleInitialised() = true;
    }
    return TRUE;
}

void InitCommonControls() {
    pw::InitSystemCommonControls();
}

namespace platform::backend {

std::string LoadString(UINT nID) {
    return pw::ResourceString(nID);
}

int ShowMessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    return pw::ShowMessageBox(nullptr, lpszText, lpszCaption, nType);
}

// A program of the window system's subsystem has no console to write to.
void PrintToConsole(const char* lpszText, bool bError) {
    std::string text = lpszText;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    pw::ShowMessageBox(nullptr, text.c_str(), AfxGetAppName(),
                       MB_OK | (bError ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
}

void RunMessageLoop(CWnd* pMainWnd) {
    pw::InstallCloseRequests(pMainWnd->GetSafeHwnd());
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (pw::TranslateFrameAccelerator(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    pw::RemoveCloseRequests();
}

// A WM_QUIT ends the loop; one posted from outside does as well.
void EndMessageLoop() {
    ::PostQuitMessage(0);
}

// A window's PostNcDestroy is never put off here, and its records go with it.
void FinishDestroyedWindows() {}
void FreeDestroyedWindows() {}

void EndApplication() {
    if (OleInitialised()) {
        ::OleUninitialize();
        OleInitialised() = false;
    }
}

} // namespace platform::backend

namespace platform::testing {
// The desktop asks every top-level window whether the session may end, then
// tells it that it does.
void RequestQuit() {
    CWinApp* pApp = AfxGetApp();
    CWnd* pMain = pApp ? pApp->m_pMainWnd : nullptr;
    if (!pMain || !pMain->GetSafeHwnd())
        return;
    if (pMain->SendMessage(WM_QUERYENDSESSION, 0, 0))
        pMain->SendMessage(WM_ENDSESSION, TRUE, 0);
}
} // namespace platform::testing
