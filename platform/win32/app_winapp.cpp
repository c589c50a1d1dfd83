// CWinApp: the one application object, its message loop and the functions
// of the application framework that need no window.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <ole2.h>

namespace pw = platform::win32;

namespace {
CWinApp*& TheApp() {
    static CWinApp* pApp = nullptr;
    return pApp;
}

std::string& AppName() {
    static std::string name;
    return name;
}

bool& OleInitFails() {
    static bool bFails = false;
    return bFails;
}

bool& OleInitialised() {
    static bool bInitialised = false;
    return bInitialised;
}

// Whether Run's message loop is running, so that losing the main window ends it.
bool& Running() {
    static bool bRunning = false;
    return bRunning;
}
} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName) {
    TheApp() = this;
}

CWinApp::~CWinApp() {
    if (TheApp() == this)
        TheApp() = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
        pw::InstallCloseRequests(m_pMainWnd->GetSafeHwnd());
        Running() = true;
        MSG msg;
        while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (pw::TranslateFrameAccelerator(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        Running() = false;
        pw::RemoveCloseRequests();
        // The loop can also end from outside (a WM_QUIT someone posted): the
        // main window still gets its WM_DESTROY.
        pw::CloseMainWindow();
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

CWinApp* AfxGetApp() {
    return TheApp();
}

const char* AfxGetAppName() {
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pszAppName)
        return pApp->m_pszAppName;
    // Without a name of its own the application is named by its title string.
    AppName() = pw::ResourceString(AFX_IDS_APP_TITLE);
    if (pApp)
        pApp->m_pszAppName = AppName().c_str();
    return AppName().c_str();
}

BOOL AfxOleInit() {
    if (OleInitFails())
        return FALSE;
    if (!OleInitialised()) {
        if (FAILED(::OleInitialize(nullptr)))
            return FALSE;
        OleInitialised() = true;
    }
    return TRUE;
}

// The program hosts no controls of its own kind; there is nothing to enable.
void AfxEnableControlContainer() {}

void InitCommonControls() {
    pw::InitSystemCommonControls();
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT /*nIDHelp*/) {
    // A box that asks for no icon gets the one that suits its buttons.
    if ((nType & MB_ICONMASK) == 0) {
        if ((nType & MB_TYPEMASK) == MB_YESNO)
            nType |= MB_ICONQUESTION;
        else
            nType |= MB_ICONEXCLAMATION;
    }
    return pw::ShowMessageBox(nullptr, lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const std::string text = pw::ResourceString(nIDPrompt);
    return AfxMessageBox(text.c_str(), nType, nIDHelp);
}

namespace platform::win32 {

void OnWindowGone(CWnd* pWnd) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp || pApp->m_pMainWnd != pWnd)
        return;
    pApp->m_pMainWnd = nullptr;
    if (Running())
        ::PostQuitMessage(0);
}

void CloseMainWindow() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnAppExit();
}

int RunApplication() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    AfxGetAppName();
    int nExitCode = 0;
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        nExitCode = pApp->ExitInstance();
    } else {
        nExitCode = pApp->Run();
    }
    if (OleInitialised()) {
        ::OleUninitialize();
        OleInitialised() = false;
    }
    return nExitCode;
}

} // namespace platform::win32

namespace platform::testing {
void SetOleInitFails(bool fails) {
    OleInitFails() = fails;
}
int RunInitInstance() {
    return pw::RunApplication();
}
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
