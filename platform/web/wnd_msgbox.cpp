// Message boxes: a modal box on the page with the window system's button
// sets, or the test's answer when a test has installed one. The caller
// waits until the box is closed.
#include "platform/common/app_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/app.h"
#include "platform/testing.h"

namespace pw = platform::web;

namespace {

platform::testing::MessageBoxHandler& TestAnswer() {
    static platform::testing::MessageBoxHandler handler;
    return handler;
}

// The answer of a box closed without a button.
int CancelAnswer(UINT nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_YESNO:
        return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

int ShowBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    const char* text = lpszText ? lpszText : "";
    const char* caption = lpszCaption ? lpszCaption : AfxGetAppName();
    // At the end of the session (the page going away) nobody answers a box.
    if (platform::SessionEnding())
        return platform::AnswerWithoutShowing(text, caption, nType);
    if (TestAnswer())
        return TestAnswer()(text, caption, nType);
    // One box at a time: the page cannot wait for two.
    if (pw::IsModalRunning())
        return CancelAnswer(nType);
    pw::SetModalRunning(true);
    int nResult = js_message_box(text, caption, int(nType)) ? js_wait_modal() : 0;
    pw::SetModalRunning(false);
    return nResult > 0 ? nResult : CancelAnswer(nType);
}

} // namespace

int platform::backend::ShowMessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    return ShowBox(lpszText, lpszCaption, nType);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    return ShowBox(lpszText, lpszCaption, nType);
}

namespace platform::testing {
void SetMessageBoxHandler(MessageBoxHandler handler) {
    TestAnswer() = std::move(handler);
}
} // namespace platform::testing
