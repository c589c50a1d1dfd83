// The program's entry point: hands the command line to the application
// object and runs its start-up and message loop. The game itself reads no
// argument; the command line is there for programs that open a file.
#include "platform/win32/win32_internal.h"

#include "platform/app.h"

int WINAPI WinMain(HINSTANCE /*hInstance*/, HINSTANCE /*hPrevInstance*/, LPSTR lpCmdLine,
                   int /*nCmdShow*/) {
    if (CWinApp* pApp = AfxGetApp())
        pApp->m_lpCmdLine = lpCmdLine;
    return platform::RunApplication();
}
