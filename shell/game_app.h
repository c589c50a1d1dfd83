// The application object: starts the program and opens the two dialogs.
#pragma once

#include "platform/app.h"

class CGameApp : public CWinApp {
public:
    // No application name: the framework takes it from the string table.
    CGameApp();

    // --help and --version, or the choice of the game folder, which becomes
    // the working directory before any game file is read.
    int ProcessCommandLine(int argc, char* argv[]) override;

    // Initialises the platform, creates the main frame with the game view and
    // shows it at its start place. FALSE ends the program at once.
    BOOL InitInstance() override;

    void OnAppAbout();
    void OnHelpQuickhelp();

protected:
    DECLARE_MESSAGE_MAP()
};
