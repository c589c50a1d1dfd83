// Requests to close that come from outside the window: Ctrl+C and the
// termination signal. Each closes the main window the way its close box does,
// so its WM_DESTROY runs once. The end of the Windows session reaches the
// frame as WM_QUERYENDSESSION and WM_ENDSESSION.
#include "platform/win32/win32_internal.h"

#include <csignal>

namespace platform::win32 {
namespace {

HWND g_hMainWnd = nullptr;
using SignalHandler = void (*)(int);
SignalHandler g_pfnOldTerm = SIG_DFL;
SignalHandler g_pfnOldInt = SIG_DFL;

// Posting is safe from any thread, and a console's Ctrl+C arrives on one of
// its own.
extern "C" void OnCloseSignal(int nSignal) {
    std::signal(nSignal, OnCloseSignal); // the C run-time resets it for each signal
    platform::SetSessionEnding();
    if (g_hMainWnd)
        ::PostMessageW(g_hMainWnd, WM_CLOSE, 0, 0);
}

} // namespace

void InstallCloseRequests(HWND hMainWnd) {
    g_hMainWnd = hMainWnd;
    g_pfnOldTerm = std::signal(SIGTERM, OnCloseSignal);
    g_pfnOldInt = std::signal(SIGINT, OnCloseSignal);
}

void RemoveCloseRequests() {
    std::signal(SIGTERM, g_pfnOldTerm == SIG_ERR ? SIG_DFL : g_pfnOldTerm);
    std::signal(SIGINT, g_pfnOldInt == SIG_ERR ? SIG_DFL : g_pfnOldInt);
    g_hMainWnd = nullptr;
}

} // namespace platform::win32
