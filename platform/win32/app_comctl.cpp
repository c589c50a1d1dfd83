// The system's InitCommonControls. This file does not see the framework's
// function of the same name, which calls it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

namespace platform::win32 {

void InitSystemCommonControls() {
    ::InitCommonControls();
}

} // namespace platform::win32
