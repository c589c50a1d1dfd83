// The clipboard: text as UTF-16 in a moveable global block, handed to the
// window system, which owns it from then on and offers it in the other
// text formats too.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <cstring>

namespace pw = platform::win32;

BOOL CWnd::SetClipboardText(const char* lpszText) {
    if (!lpszText || !::OpenClipboard(m_hWnd))
        return FALSE;
    ::EmptyClipboard();
    const std::wstring text = pw::WideFromUtf8(lpszText);
    const std::size_t nBytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    bool bSet = false;
    if (hMem) {
        if (void* pMem = ::GlobalLock(hMem)) {
            std::memcpy(pMem, text.c_str(), nBytes);
            ::GlobalUnlock(hMem);
            bSet = ::SetClipboardData(CF_UNICODETEXT, hMem) != nullptr;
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
    if (HANDLE hMem = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* pText = static_cast<const wchar_t*>(::GlobalLock(hMem))) {
            text = pw::Utf8FromWide(pText);
            ::GlobalUnlock(hMem);
        }
    }
    ::CloseClipboard();
    return text;
}
} // namespace platform::testing
