// CWinApp: the one application object, the order of its life, and the
// functions of the application framework that need no window.
#include "platform/common/app_backend.h"

#include "platform/testing.h"

#include <algorithm>
#include <cstring>

namespace backend = platform::backend;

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
    backend::FinishDestroyedWindows();
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
        Running() = true;
        backend::RunMessageLoop(m_pMainWnd);
        Running() = false;
        // The loop can also end from outside (the desktop session asks the
        // program to quit, someone posts a quit): the main window still gets
        // its WM_DESTROY.
        platform::CloseMainWindow();
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
    }
    backend::FreeDestroyedWindows();
    backend::FinishDestroyedWindows();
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
    AppName() = backend::LoadString(AFX_IDS_APP_TITLE);
    if (pApp)
        pApp->m_pszAppName = AppName().c_str();
    return AppName().c_str();
}

// The program hosts no controls of its own kind; there is nothing to enable.
void AfxEnableControlContainer() {}

int AfxLoadString(UINT nID, char* lpszBuf, UINT nMaxBuf) {
    if (!lpszBuf || nMaxBuf == 0)
        return 0;
    const std::string text = backend::LoadString(nID);
    const std::size_t n = std::min<std::size_t>(text.size(), nMaxBuf - 1);
    std::memcpy(lpszBuf, text.data(), n);
    lpszBuf[n] = '\0';
    return int(n);
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT /*nIDHelp*/) {
    // A box that asks for no icon gets the one that suits its buttons.
    if ((nType & MB_ICONMASK) == 0) {
        if ((nType & MB_TYPEMASK) == MB_YESNO)
            nType |= MB_ICONQUESTION;
        else
            nType |= MB_ICONEXCLAMATION;
    }
    return backend::ShowMessageBox(lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const std::string text = backend::LoadString(nIDPrompt);
    return AfxMessageBox(text.c_str(), nType, nIDHelp);
}

namespace platform {

void OnWindowGone(CWnd* pWnd) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp || pApp->m_pMainWnd != pWnd)
        return;
    pApp->m_pMainWnd = nullptr;
    if (Running())
        backend::EndMessageLoop();
}

void CloseMainWindow() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnAppExit();
}

bool OleInitMustFail() {
    return OleInitFails();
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
        backend::FinishDestroyedWindows();
        nExitCode = pApp->ExitInstance();
    } else {
        nExitCode = pApp->Run();
    }
    backend::EndApplication();
    return nExitCode;
}

} // namespace platform

namespace platform::testing {
void SetOleInitFails(bool fails) {
    OleInitFails() = fails;
}
int RunInitInstance() {
    return platform::RunApplication();
}
} // namespace platform::testing
