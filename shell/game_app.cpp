#include "shell/game_app.h"

#include "res/resource.h"
#include "shell/about_dialog.h"
#include "shell/main_frame.h"
#include "shell/quickhelp_dialog.h"
#include "shell/startup.h"

#include <iostream>

namespace {
// The start-up failure prompt. The string table has no such entry, so the box
// shows an empty text under the application name.
constexpr UINT IDP_OLE_INIT_FAILED = 100;

constexpr int FRAME_LEFT = 75;
constexpr int FRAME_TOP = 50;
constexpr int FRAME_WIDTH = 495;
constexpr int FRAME_HEIGHT = 371;
} // namespace

BEGIN_MESSAGE_MAP(CGameApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CGameApp::OnAppAbout)
ON_COMMAND(ID_HELP_QUICKHELP, &CGameApp::OnHelpQuickhelp)
END_MESSAGE_MAP()

CGameApp::CGameApp() : CWinApp(nullptr) {
    m_pszAppID = ZUNT_APP_ID;
}

int CGameApp::ProcessCommandLine(int argc, char* argv[]) {
    return StartFromCommandLine(argc, argv, CurrentFolderEnvironment(), std::cout, std::cerr);
}

BOOL CGameApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();

    if (!AfxOleInit()) {
        AfxMessageBox(IDP_OLE_INIT_FAILED);
        return FALSE;
    }
    AfxEnableControlContainer();

    // The frame constructs the game view, which reads the progress file and
    // loads the current level before any window exists.
    CMainFrame* pFrame = new CMainFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        // A frame whose window could not be created deletes itself as that
        // window goes, so nothing may touch it any more.
        m_pMainWnd = nullptr;
        return FALSE;
    }

    pFrame->SetWindowPos(nullptr, FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT, 0);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}

void CGameApp::OnAppAbout() {
    CAboutDialog dlg;
    dlg.DoModal();
}

void CGameApp::OnHelpQuickhelp() {
    CQuickhelpDialog dlg;
    dlg.DoModal();
}
