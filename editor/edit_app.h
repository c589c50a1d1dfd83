// The editor's application object: makes the frame and opens the file named
// on the command line.
#pragma once

#include "platform/app.h"

#include <string>

class CEditApp : public CWinApp {
public:
    CEditApp();

    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

// The first argument of a command line: up to the first space, or between
// double quotes.
std::string FirstArgument(const char* lpCmdLine);
