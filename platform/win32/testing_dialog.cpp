// Test hook: the controls of a running dialog as the dialog manager made
// them, with their texts as shown.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <cctype>
#include <iterator>

namespace pw = platform::win32;

namespace platform::testing {
namespace {

// The low bits of a style hold one type number, not separate flags, so a type is masked out and
// compared whole; testing a single bit would also match other types.
constexpr DWORD SS_TYPE_MASK = 0x1F;
constexpr DWORD BS_TYPE_MASK = 0x0F;
// Room a push button keeps free on each side of its text: its edge and the
// focus rectangle inside it.
constexpr int BUTTON_MARGIN = 3;

std::string Upper(std::string text) {
    // The cast matters because toupper is undefined for negative values, which bytes of UTF-8
    // beyond ASCII are where char is signed.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The text without its '&' markers ("&&" stands for one '&').
std::string WithoutPrefix(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Steps over the marker and copies the next character unexamined, so "A&&B" gives "A&B". A
        // lone '&' at the very end has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

SIZE TextExtent(HDC hDC, const std::string& text) {
    SIZE size{0, 0};
    const std::wstring wide = pw::WideFromUtf8(text);
    ::GetTextExtentPoint32W(hDC, wide.c_str(), int(wide.size()), &size);
    return size;
}

// Breaks the text into lines no wider than nWidth, at blanks, as a
// multi-line button does.
std::string Wrap(HDC hDC, const std::string& text, int nWidth) {
    // word gathers the characters since the last blank, line the words accepted so far, and result
    // the finished lines.
    std::string result, line, word;
    auto flush = [&](std::string& part, const std::string& sep) {
        if (!result.empty() || !sep.empty())
            result += sep;
        result += part;
        part.clear();
    };
    std::size_t i = 0;
    // Runs one step past the last character, so that the end of the text closes the last word as a
    // blank would.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == ' ') {
            if (!word.empty()) {
                const std::string candidate = line.empty() ? word : line + ' ' + word;
                // A word too wide by itself still gets its own line and is never split; Fits then
                // reports it as too wide. Runs of blanks shrink to one.
                if (!line.empty() && TextExtent(hDC, candidate).cx > nWidth) {
                    flush(line, result.empty() ? "" : "\n");
                    line = word;
                } else {
                    line = candidate;
                }
                word.clear();
            }
        } else {
            word += text[i];
        }
        ++i;
    }
    if (!line.empty())
        flush(line, result.empty() ? "" : "\n");
    return result;
}

// Whether every line fits the width and all of them the height.
bool Fits(HDC hDC, const std::string& shown, int nWidth, int nHeight) {
    int nLines = 0;
    std::size_t start = 0;
    SIZE line{0, 0};
    for (;;) {
        const std::size_t end = shown.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count to what remains.
        line = TextExtent(hDC, shown.substr(start, end - start));
        if (line.cx > nWidth)
            return false;
        ++nLines;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // One font serves all lines, so the height of the last stands for each: three lines of 13 need
    // 39.
    return nLines * line.cy <= nHeight;
}

DialogControl Describe(HWND hDlg, HWND hCtrl) {
    DialogControl c;
    c.nID = ::GetDlgCtrlID(hCtrl);
    wchar_t name[64] = L"";
    ::GetClassNameW(hCtrl, name, int(std::size(name)));
    c.windowClass = Upper(pw::Utf8FromWide(name));
    c.dwStyle = DWORD(::GetWindowLongW(hCtrl, GWL_STYLE));
    // Screen coordinates at first; the rectangle's two corners are then mapped as points into the
    // dialog's client area.
    RECT rc;
    ::GetWindowRect(hCtrl, &rc);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    c.rect = CRect(rc);
    wchar_t text[512] = L"";
    ::GetWindowTextW(hCtrl, text, int(std::size(text)));
    c.text = pw::Utf8FromWide(text);
    c.bVisible = (c.dwStyle & WS_VISIBLE) != 0;

    HDC hDC = ::GetDC(hCtrl);
    // A context from GetDC doesn't start with the control's font, and measuring without it would
    // give the wrong widths. The old font goes back before the release.
    HGDIOBJ hOldFont =
        ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(hCtrl, WM_GETFONT, 0, 0)));
    if (c.windowClass == "BUTTON") {
        // Both sides lose the margin: a button 75 wide leaves 69 for text.
        const int nWidth = c.rect.Width() - 2 * BUTTON_MARGIN;
        c.shownText = WithoutPrefix(c.text);
        if (c.dwStyle & BS_MULTILINE)
            c.shownText = Wrap(hDC, c.shownText, nWidth);
        c.bDefault = (c.dwStyle & BS_TYPE_MASK) == BS_DEFPUSHBUTTON;
        c.bTextFits = Fits(hDC, c.shownText, nWidth, c.rect.Height() - 2 * BUTTON_MARGIN);
    } else if (c.windowClass == "STATIC") {
        if ((c.dwStyle & SS_TYPE_MASK) == SS_ICON) {
            c.bHasPicture = ::SendMessageW(hCtrl, STM_GETICON, 0, 0) != 0;
        } else {
            // With SS_NOPREFIX the control draws '&' as it stands, so nothing is stripped.
            c.shownText = c.dwStyle & SS_NOPREFIX ? c.text : WithoutPrefix(c.text);
            c.bTextFits = Fits(hDC, c.shownText, c.rect.Width(), c.rect.Height());
        }
    }
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(hCtrl, hDC);
    return c;
}

} // namespace

std::vector<DialogControl> DialogControls(const CWnd* pDialog) {
    std::vector<DialogControl> controls;
    if (!pDialog || !pDialog->m_hWnd)
        return controls;
    // Visits direct children only, in their z-order.
    for (HWND hChild = ::GetWindow(pDialog->m_hWnd, GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        controls.push_back(Describe(pDialog->m_hWnd, hChild));
    return controls;
}

} // namespace platform::testing
