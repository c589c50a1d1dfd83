// The clipboard: the page's own, which takes text without waiting; the text
// last put there is kept for the test hook, since reading the page's
// clipboard needs the user's leave.
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/testing.h"

namespace {
std::string& LastText() {
    static std::string text;
    return text;
}
} // namespace

BOOL CWnd::SetClipboardText(const char* lpszText) {
    if (!lpszText || !platform::IsLive(m_hWnd))
        return FALSE;
    LastText() = lpszText;
    js_clipboard_text(lpszText);
    return TRUE;
}

namespace platform::testing {
std::string ClipboardText() {
    return LastText();
}
} // namespace platform::testing
