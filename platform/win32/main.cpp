// The program's entry point: runs the application object's start-up and
// message loop. The program takes no command-line arguments.
#include "platform/win32/win32_internal.h"

int WINAPI WinMain(HINSTANCE /*hInstance*/, HINSTANCE /*hPrevInstance*/, LPSTR /*lpCmdLine*/,
                   int /*nCmdShow*/) {
    return platform::win32::RunApplication();
}
