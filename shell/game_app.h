// The application object: starts the program and opens the two dialogs.
#pragma once

#include "platform/app.h"
#include "shell/game_folder.h"

class CGameApp : public CWinApp {
public:
    // No application name: the framework takes it from the string table.
    CGameApp();

    // --help and --version, or the choice of the game folder, which becomes
    // the working directory before any game file is read.
    int ProcessCommandLine(int argc, char* argv[]) override;
    // The same in the given environment. What --help and --version print, and
    // any error, goes to the console (a message box on Windows); a game
    // folder the program chose and cannot use is kept for InitInstance.
    int StartWith(int argc, const char* const argv[], const CFolderEnvironment& env);

    // Initialises the platform, creates the main frame with the game view and
    // shows it at its start place. FALSE ends the program at once; a game
    // folder that cannot be used is told first, in a message box, and the
    // program then ends with exit code 1.
    BOOL InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();
    void OnHelpQuickhelp();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ReportFolderFailure();
    static void FitFrameToPicture(class CMainFrame* pFrame);

    CFolderFailure m_folderFailure;
    int m_nExitCode = 0;
};
