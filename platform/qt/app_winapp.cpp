// CWinApp: the one application object, its message loop and the functions
// of the application framework that need no window.
#include "platform/qt/app_internal.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QApplication>

namespace pq = platform::qt;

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

// Whether Run's event loop is running, so that losing the main window ends it.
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
    pq::RunDeferredPostNcDestroy();
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
        pq::InstallCloseRequests();
        // The loop ends with the main window, not with the last window shown.
        QApplication::setQuitOnLastWindowClosed(false);
        Running() = true;
        QApplication::exec();
        Running() = false;
        pq::RemoveCloseRequests();
        // The loop can also end from outside (the desktop session asks the
        // program to quit): the main window still gets its WM_DESTROY.
        pq::CloseMainWindow();
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pq::RunDeferredPostNcDestroy();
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
    AppName() = pq::LoadString(AFX_IDS_APP_TITLE);
    if (pApp)
        pApp->m_pszAppName = AppName().c_str();
    return AppName().c_str();
}

BOOL AfxOleInit() {
    return OleInitFails() ? FALSE : TRUE;
}

void AfxEnableControlContainer() {}

void InitCommonControls() {}

int AfxMessageBox(const char* lpszText, UINT nType, UINT /*nIDHelp*/) {
    // A box that asks for no icon gets the one that suits its buttons.
    if ((nType & MB_ICONMASK) == 0) {
        if ((nType & MB_TYPEMASK) == MB_YESNO)
            nType |= MB_ICONQUESTION;
        else
            nType |= MB_ICONEXCLAMATION;
    }
    return pq::ShowMessageBox(nullptr, lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const std::string text = pq::LoadString(nIDPrompt);
    return AfxMessageBox(text.c_str(), nType, nIDHelp);
}

namespace platform::qt {

void OnWindowGone(CWnd* pWnd) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp || pApp->m_pMainWnd != pWnd)
        return;
    pApp->m_pMainWnd = nullptr;
    if (Running())
        QCoreApplication::exit(0);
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
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        pq::RunDeferredPostNcDestroy();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}

} // namespace platform::qt

namespace platform::testing {
void SetOleInitFails(bool fails) {
    OleInitFails() = fails;
}
int RunInitInstance() {
    return pq::RunApplication();
}
void RequestQuit() {
    QCoreApplication::quit();
}
} // namespace platform::testing
