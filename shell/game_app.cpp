#include "shell/game_app.h"

#include "res/resource.h"
#include "shell/about_dialog.h"
#include "shell/main_frame.h"
#include "shell/quickhelp_dialog.h"
#include "shell/startup.h"

#include <algorithm>
#include <sstream>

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
    return StartWith(argc, argv, CurrentFolderEnvironment(argc > 0 ? argv[0] : ""));
}

int CGameApp::StartWith(int argc, const char* const argv[], const CFolderEnvironment& env) {
    std::ostringstream out, err;
    const int nExitCode = StartFromCommandLine(argc, argv, env, out, err, m_folderFailure);
    if (!out.str().empty())
        AfxPrintToConsole(out.str().c_str(), FALSE);
    if (!err.str().empty())
        AfxPrintToConsole(err.str().c_str(), TRUE);
    return nExitCode;
}

void CGameApp::ReportFolderFailure() {
    UINT nIDPrompt = IDS_FOLDER_NOT_MADE;
    if (m_folderFailure.m_nKind == CFolderFailure::NO_LEVELS)
        nIDPrompt = IDS_FOLDER_NO_LEVELS;
    else if (m_folderFailure.m_nKind == CFolderFailure::NOT_WRITABLE)
        nIDPrompt = IDS_FOLDER_NOT_WRITABLE;
    std::string text;
    AfxFormatString2(text, nIDPrompt, m_folderFailure.m_strFolder.c_str(),
                     m_folderFailure.m_strReason.c_str());
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONHAND);
    m_nExitCode = EXIT_NO_FOLDER;
}

BOOL CGameApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();

    // Never a game without levels in a folder the player did not choose.
    if (m_folderFailure.m_nKind != CFolderFailure::NONE) {
        ReportFolderFailure();
        return FALSE;
    }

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
    FitFrameToPicture(pFrame);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}

// Thick window frames (those of newer systems) can leave the view less room
// than the picture needs: the frame then grows by exactly what is missing.
void CGameApp::FitFrameToPicture(CMainFrame* pFrame) {
    CRect rcFrameClient, rcView, rcViewClient;
    pFrame->GetClientRect(&rcFrameClient);
    pFrame->m_wndView.GetWindowRect(&rcView);
    pFrame->m_wndView.GetClientRect(&rcViewClient);
    // The view's own edge takes its part of the frame's client area too.
    const int nNeedX = PICTURE_WIDTH + rcView.Width() - rcViewClient.Width();
    const int nNeedY = PICTURE_HEIGHT + rcView.Height() - rcViewClient.Height();
    const int dx = std::max(0, nNeedX - rcFrameClient.Width());
    const int dy = std::max(0, nNeedY - rcFrameClient.Height());
    if (dx > 0 || dy > 0)
        pFrame->SetWindowPos(nullptr, FRAME_LEFT, FRAME_TOP, FRAME_WIDTH + dx, FRAME_HEIGHT + dy,
                             0);
}

int CGameApp::ExitInstance() {
    CWinApp::ExitInstance();
    return m_nExitCode;
}

void CGameApp::OnAppAbout() {
    CAboutDialog dlg;
    dlg.DoModal();
}

void CGameApp::OnHelpQuickhelp() {
    CQuickhelpDialog dlg;
    dlg.DoModal();
}
