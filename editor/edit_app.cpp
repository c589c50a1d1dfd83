#include "editor/edit_app.h"

#include "editor/edit_command_line.h"
#include "editor/edit_frame.h"
#include "editor/res/edit_resource.h"

#include <sstream>

namespace {
constexpr int FRAME_LEFT = 75;
constexpr int FRAME_TOP = 50;
constexpr int FRAME_WIDTH = 680;
constexpr int FRAME_HEIGHT = 400;
} // namespace

BEGIN_MESSAGE_MAP(CEditApp, CWinApp)
END_MESSAGE_MAP()

CEditApp::CEditApp() : CWinApp(nullptr) {}

int CEditApp::ProcessCommandLine(int argc, char* argv[]) {
    const CEditCommandLine cmd = ParseEditCommandLine(argc, argv);
    m_strFile = cmd.m_strFile;
    m_bArgumentsRead = true;
    // The platform prints what it is given, or shows it in a message box
    // where a windowed program has no console.
    std::ostringstream out, err;
    const int nExitCode = AnswerEditCommandLine(cmd, out, err);
    if (!out.str().empty())
        AfxPrintToConsole(out.str().c_str(), FALSE);
    if (!err.str().empty())
        AfxPrintToConsole(err.str().c_str(), TRUE);
    return nExitCode;
}

BOOL CEditApp::InitInstance() {
    CWinApp::InitInstance();
    auto* pFrame = new CEditFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->LoadFrame(IDR_EDITFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }
    pFrame->SetWindowPos(nullptr, FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT, 0);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    // An entry point that hands over only the command line's text leaves the
    // file to be read from it.
    const std::string path = m_bArgumentsRead ? m_strFile : FirstArgument(m_lpCmdLine);
    if (!path.empty())
        pFrame->m_wndView.OpenFile(path, true);
    pFrame->m_wndView.UpdateTitle();
    return TRUE;
}

std::string FirstArgument(const char* lpCmdLine) {
    const std::string line = lpCmdLine ? lpCmdLine : "";
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::string();
    if (line[start] == '"') {
        const std::size_t end = line.find('"', start + 1);
        return line.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    }
    const std::size_t end = line.find(' ', start);
    return line.substr(start, end == std::string::npos ? end : end - start);
}
