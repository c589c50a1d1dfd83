// CWinApp: the one application object, the order of its life, and the
// functions of the application framework that need no window.
#include "platform/common/app_backend.h"

#include "platform/testing.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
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

// Set from a signal handler or the thread of a console's Ctrl+C as well.
std::atomic<bool> g_bSessionEnding{false};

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
        // its WM_DESTROY, with nobody left to answer a box.
        if (m_pMainWnd)
            platform::SetSessionEnding();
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

void AfxPrintToConsole(const char* lpszText, BOOL bError) {
    backend::PrintToConsole(lpszText ? lpszText : "", bError != FALSE);
}

void AfxFormatString2(std::string& rString, UINT nIDS, const char* lpsz1, const char* lpsz2) {
    const std::string format = backend::LoadString(nIDS);
    rString.clear();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == '1' || format[i + 1] == '2')) {
            const char* lpsz = format[i + 1] == '1' ? lpsz1 : lpsz2;
            rString += lpsz ? lpsz : "";
            ++i;
        } else {
            rString += format[i];
        }
    }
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

void SetSessionEnding() {
    g_bSessionEnding = true;
}

bool SessionEnding() {
    return g_bSessionEnding;
}

int AnswerWithoutShowing(const char* lpszText, const char* lpszCaption, UINT nType) {
    std::fprintf(stderr, "%s: %s\n", lpszCaption ? lpszCaption : "", lpszText ? lpszText : "");
    std::fflush(stderr);
    switch (nType & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

int RunApplication() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    AfxGetAppName();
    g_bSessionEnding = false;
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
    g_bSessionEnding = false;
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
