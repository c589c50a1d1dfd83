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
} // namespace

BOOL AfxOleInit() {
    return platform::OleInitMustFail() ? FALSE : TRUE;
}

void InitCommonControls() {}

namespace platform::backend {

std::string LoadString(UINT nID) {
    return pw::LoadString(nID);
}

// On the page the program's stack goes and the page keeps calling in.
// Without a page (a test program under Node) the loop waits in steps until
// the main window is gone.
void RunMessageLoop(CWnd* /*pMainWnd*/) {
    LoopEnded() = false;
    if (js_has_page())
        emscripten_exit_with_live_runtime();
    while (!LoopEnded())
        emscripten_sleep(5);
}

void EndMessageLoop() {
    LoopEnded() = true;
    js_persist_file(pw::kProgressFile);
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
    platform::CloseMainWindow();
}
} // namespace platform::testing
