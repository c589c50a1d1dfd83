// The clipboard: text in a moveable global block, handed to the window
// system, which owns it from then on.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <cstring>

BOOL CWnd::SetClipboardText(const char* lpszText) {
    if (!lpszText || !::OpenClipboard(m_hWnd))
        return FALSE;
    ::EmptyClipboard();
    const std::size_t nBytes = std::strlen(lpszText) + 1;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    bool bSet = false;
    if (hMem) {
        if (void* pMem = ::GlobalLock(hMem)) {
            std::memcpy(pMem, lpszText, nBytes);
            ::GlobalUnlock(hMem);
            bSet = ::SetClipboardData(CF_TEXT, hMem) != nullptr;
        }
        if (!bSet)
            ::GlobalFree(hMem);
    }
    ::CloseClipboard();
    return bSet ? TRUE : FALSE;
}

namespace platform::testing {
std::string ClipboardText() {
    std::string text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE hMem = ::GetClipboardData(CF_TEXT)) {
        if (const auto* pText = static_cast<const char*>(::GlobalLock(hMem))) {
            text = pText;
            ::GlobalUnlock(hMem);
        }
    }
    ::CloseClipboard();
    return text;
}
} // namespace platform::testing
