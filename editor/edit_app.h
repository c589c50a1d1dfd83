// The editor's application object: makes the frame and opens the file named
// on the command line.
#pragma once

#include "platform/app.h"

#include <string>

class CEditApp : public CWinApp {
public:
    CEditApp();

    // --help and --version, or the file to open.
    int ProcessCommandLine(int argc, char* argv[]) override;
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool m_bArgumentsRead = false; // the entry point handed over the arguments
    std::string m_strFile;
};

// The first argument of a command line: up to the first space, or between
// double quotes.
std::string FirstArgument(const char* lpCmdLine);
