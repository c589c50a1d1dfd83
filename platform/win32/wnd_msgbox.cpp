// Message boxes: the window system's own, or the test's answer when a test
// has installed one.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

namespace pw = platform::win32;

namespace {
platform::testing::MessageBoxHandler& TestAnswer() {
    static platform::testing::MessageBoxHandler handler;
    return handler;
}
} // namespace

namespace platform::win32 {

int ShowMessageBox(HWND hOwner, const char* lpszText, const char* lpszCaption, UINT nType) {
    const char* text = lpszText ? lpszText : "";
    const char* caption = lpszCaption ? lpszCaption : AfxGetAppName();
    if (platform::SessionEnding()) {
        ::OutputDebugStringW(WideFromUtf8(std::string(caption) + ": " + text + "\n").c_str());
        return platform::AnswerWithoutShowing(text, caption, nType);
    }
    if (TestAnswer())
        return TestAnswer()(text, caption, nType);
    return ::MessageBoxW(hOwner, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(), nType);
}

} // namespace platform::win32

// The box is owned by the top-level window, which it disables while it runs.
int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    HWND hOwner = m_hWnd ? ::GetAncestor(m_hWnd, GA_ROOT) : nullptr;
    return pw::ShowMessageBox(hOwner, lpszText, lpszCaption, nType);
}

namespace platform::testing {
void SetMessageBoxHandler(MessageBoxHandler handler) {
    TestAnswer() = std::move(handler);
}
} // namespace platform::testing
