// What the application object asks of the browser backend. The page runs
// the message loop: once the main window shows, the program's start-up
// returns to the page, which calls in for every event; when the main window
// is gone the progress is written to the browser's storage and the page
// says that the game has ended.
#include "platform/common/app_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <emscripten.h>

namespace pw = platform::web;

namespace {
bool& LoopEnded() {
    static bool bEnded = false;
    return bEnded;
}

bool& TestProgram() {
    static bool bTests = false;
    return bTests;
}
} // namespace

namespace platform::web {
bool IsTestProgram() {
    return TestProgram();
}
void SetTestProgram() {
    TestProgram() = true;
}
} // namespace platform::web

namespace platform::backend {

// On the game's page the program's stack goes and the page keeps calling
// in. In a test program (under Node or in a page of its own) the loop waits
// in steps until the main window is gone, and returns to the test.
void RunMessageLoop(CWnd* /*pMainWnd*/) {
    LoopEnded() = false;
    if (js_has_page() && !pw::IsTestProgram())
        emscripten_exit_with_live_runtime();
    while (!LoopEnded())
        emscripten_sleep(5);
}

// The page a test program runs in is the test's own, and stays as it is.
void EndMessageLoop() {
    LoopEnded() = true;
    js_persist_file(pw::kProgressFile);
    if (!pw::IsTestProgram())
        js_app_ended();
}

void FinishDestroyedWindows() {
    pw::RunDeferredPostNcDestroy();
}

void FreeDestroyedWindows() {}

void EndApplication() {}

} // namespace platform::backend

namespace platform::testing {
void RequestQuit() {
    platform::SetSessionEnding();
    platform::CloseMainWindow();
}
} // namespace platform::testing
