// CDialog: a modal dialog made from a dialog template and shown by the page
// as a box over the game. Controls are laid out from dialog units with the
// dialog's font, as the dialog manager does; DoModal returns only once the
// box is closed.
#include "platform/common/app_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace pw = platform::web;

namespace {

constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr UINT BN_CLICKED = 0;
constexpr int ICON_SIZE = 32;
// Dialog base units when there is no page to measure the font on.
constexpr int kFallbackBaseX = 6;
constexpr int kFallbackBaseY = 13;
// The room a button of the page keeps on either side of its text: its
// border and padding (web/index.html).
constexpr int kButtonInset = 2 + 4;

// A control's window object lives as long as its window. A button tells
// its dialog when it is clicked: pressed and let go over it.
class CDialogControl : public CWnd {
protected:
    void PostNcDestroy() override { delete this; }
    void OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) { m_bPressed = true; }
    void OnLButtonUp(UINT /*nFlags*/, CPoint point) {
        const bool bClicked = m_bPressed;
        m_bPressed = false;
        CRect rc;
        GetClientRect(&rc);
        if (bClicked && rc.PtInRect(point) && m_hWnd->windowClass == "BUTTON" && m_hWnd->pParent)
            pw::Dispatch(m_hWnd->pParent, WM_COMMAND,
                         WPARAM(MAKELPARAM(WORD(m_hWnd->nID), BN_CLICKED)), LPARAM(m_hWnd));
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_bPressed = false;
};

BEGIN_MESSAGE_MAP(CDialogControl, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// A text as shown: without its '&' markers ("&&" stands for one '&').
std::string WithoutPrefix(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

int MulDiv(int a, int b, int c) {
    return c == 0 ? 0 : (a * b + (a * b >= 0 ? c / 2 : -c / 2)) / c;
}

// The dialog's font as the page names it: the template's point size at the
// page's pixels per inch.
std::string DialogFont(const platform::res::DialogTemplate& tmpl) {
    platform::GdiHandle font(platform::GdiHandle::Type::Font);
    font.nPixelHeight =
        tmpl.pointSize > 0 ? int(std::lround(tmpl.pointSize * pw::kDpi / 72.0)) : 11;
    font.logFont.lfWeight = tmpl.weight;
    font.logFont.lfItalic = tmpl.italic ? 1 : 0;
    return pw::CssFont(font);
}

// A dialog unit is a quarter of the font's average character width across
// and an eighth of its height down.
struct DialogUnits {
    int nBaseX = kFallbackBaseX;
    int nBaseY = kFallbackBaseY;
    RECT Map(int x, int y, int cx, int cy) const {
        const int left = MulDiv(x, nBaseX, 4), top = MulDiv(y, nBaseY, 8);
        return RECT{left, top, left + MulDiv(cx, nBaseX, 4), top + MulDiv(cy, nBaseY, 8)};
    }
};

DialogUnits MeasureUnits(const std::string& font) {
    DialogUnits units;
    const int cx =
        js_text_width(font.c_str(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int cy = js_font_height(font.c_str());
    if (cx > 0 && cy > 0) {
        units.nBaseX = std::max(1, (cx / 26 + 1) / 2);
        units.nBaseY = cy;
    }
    return units;
}

// The icon's image closest to the size a dialog shows it at.
const platform::res::Image* IconImage(const std::vector<platform::res::IconImage>& icons) {
    const platform::res::Image* pBest = nullptr;
    for (const auto& entry : icons) {
        const auto& img = entry.image;
        if (img.width <= 0 || img.pixels.size() != std::size_t(img.width) * std::size_t(img.height))
            continue;
        if (!pBest || std::abs(img.width - ICON_SIZE) < std::abs(pBest->width - ICON_SIZE))
            pBest = &img;
    }
    return pBest;
}

// Where the dialog stands: centred over its owner when its template says
// (0, 0) or DS_CENTER, else at the template's place in dialog units from the
// owner's client area, as the dialog manager puts it.
void PlaceDialog(const platform::res::DialogTemplate& tmpl, const DialogUnits& units,
                 const CWnd* pOwner, CREATESTRUCT& cs) {
    CRect rcOwner(0, 0, 0, 0);
    if (pOwner)
        pOwner->GetWindowRect(&rcOwner);
    if ((tmpl.x == 0 && tmpl.y == 0) || (tmpl.style & DS_CENTER)) {
        cs.x = rcOwner.left + (rcOwner.Width() - cs.cx) / 2;
        cs.y = rcOwner.top + (rcOwner.Height() - cs.cy) / 2;
        return;
    }
    CRect rcClient(0, 0, 0, 0);
    if (pOwner)
        pOwner->ClientToScreen(&rcClient);
    const RECT place = units.Map(tmpl.x, tmpl.y, 0, 0);
    cs.x = rcClient.left + place.left;
    cs.y = rcClient.top + place.top;
}

// A text as the page lays it out in nWidth pixels: broken into lines at
// blanks, a line never empty. Without a page to measure on it stays whole.
std::vector<std::string> WrapText(const std::string& text, const std::string& font, int nWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        const std::string candidate = line.empty() ? word : line + ' ' + word;
        if (!line.empty() && js_text_width(font.c_str(), candidate.c_str()) > nWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Whether the lines need no more room than nWidth by nHeight pixels; true
// when there is no page to measure on.
bool LinesFit(const std::vector<std::string>& lines, const std::string& font, int nWidth,
              int nHeight) {
    const int nLineHeight = js_font_height(font.c_str());
    if (nLineHeight <= 0)
        return true;
    for (const std::string& line : lines)
        if (js_text_width(font.c_str(), line.c_str()) > nWidth)
            return false;
    return int(lines.size()) * nLineHeight <= nHeight;
}

void CreateControls(platform::WndHandle* pDialog, const platform::res::DialogTemplate& tmpl,
                    const DialogUnits& units) {
    const int nId = pw::IdOf(pDialog);
    for (const platform::res::DialogItem& item : tmpl.items) {
        RECT r = units.Map(item.x, item.y, item.cx, item.cy);
        const bool bStatic = item.windowClass == "STATIC";
        if (!bStatic && item.windowClass != "BUTTON")
            continue; // no other control kind is used
        const bool bVisible = (item.style & WS_VISIBLE) != 0;
        if (bStatic && (item.style & SS_TYPEMASK) == SS_ICON) {
            // An icon static takes the size of its icon.
            r.right = r.left + ICON_SIZE;
            r.bottom = r.top + ICON_SIZE;
            const UINT nIcon = item.textOrdinal >= 0 ? UINT(item.textOrdinal) : 0;
            const auto icons = platform::Resources().Icon(nIcon);
            if (const platform::res::Image* pImage = IconImage(icons); pImage && bVisible)
                js_dialog_icon(nId, pImage->pixels.data(), pImage->width, pImage->height, r.left,
                               r.top);
        } else if (bStatic && bVisible) {
            // '&' marks a mnemonic unless the static says otherwise; the
            // page shows "&&" as one '&'.
            std::string text = item.text;
            if (item.style & SS_NOPREFIX) {
                std::string escaped;
                for (char c : text)
                    escaped += c == '&' ? std::string("&&") : std::string(1, c);
                text = escaped;
            }
            const int cy = r.bottom - r.top;
            js_dialog_static(nId, item.id, text.c_str(), r.left, r.top, r.right - r.left, cy,
                             cy < 2 * units.nBaseY ? 1 : 0);
        } else if (bVisible) {
            js_dialog_button(nId, item.id, item.text.c_str(), r.left, r.top, r.right - r.left,
                             r.bottom - r.top, (item.style & 0x0F) == BS_DEFPUSHBUTTON ? 1 : 0);
        }
        CREATESTRUCT cs{};
        cs.hMenu = UINT(item.id);
        cs.style = LONG(item.style);
        cs.dwExStyle = item.exStyle;
        cs.lpszName = item.text.c_str();
        cs.lpszClass = item.windowClass.c_str();
        platform::WndHandle* h = pw::CreateHandle(new CDialogControl, pDialog, cs);
        h->bControl = true;
        h->windowClass = item.windowClass;
        h->bVisible = bVisible;
        h->x = int(r.left);
        h->y = int(r.top);
        h->cx = int(r.right - r.left);
        h->cy = int(r.bottom - r.top);
        h->bCreated = true;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

int CDialog::DoModal() {
    if (m_hWnd || pw::IsModalRunning())
        return -1;
    const std::optional<platform::res::DialogTemplate> tmpl =
        platform::Resources().Dialog(m_nIDTemplate);
    if (!tmpl)
        return -1;
    CWinApp* pApp = AfxGetApp();
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : (pApp ? pApp->m_pMainWnd : nullptr);
    const HWND hOwner = pOwner ? pOwner->m_hWnd : nullptr;

    const std::string font = DialogFont(*tmpl);
    const DialogUnits units = MeasureUnits(font);
    const RECT size = units.Map(0, 0, tmpl->cx, tmpl->cy);
    CREATESTRUCT cs{};
    cs.style = LONG(tmpl->style & ~DWORD(WS_VISIBLE | WS_CHILD));
    cs.dwExStyle = tmpl->exStyle;
    cs.lpszName = tmpl->caption.c_str();
    cs.cx = size.right;
    cs.cy = size.bottom;
    PlaceDialog(*tmpl, units, platform::IsLive(hOwner) ? pOwner : nullptr, cs);
    platform::WndHandle* h = pw::CreateHandle(this, nullptr, cs);
    h->bDialog = true;
    h->bVisible = true;
    h->font = font;
    const int nId = pw::IdOf(h);
    js_dialog_begin(nId, tmpl->caption.c_str(), cs.cx, cs.cy, font.c_str());
    CreateControls(h, *tmpl, units);
    if (!pw::FinishCreate(h, cs))
        return -1;

    m_bEnded = false;
    m_nResult = IDCANCEL;
    OnInitDialog();

    // While the dialog runs its owner takes no input; timers keep ticking.
    const bool bOwnerWasEnabled = pOwner && pOwner->IsWindowEnabled();
    if (bOwnerWasEnabled)
        pOwner->EnableWindow(FALSE);
    pw::SetModalRunning(true);
    if (!m_bEnded && m_hWnd) {
        js_dialog_show(nId);
        if (platform::DialogTestHook())
            platform::DialogTestHook()(this);
        if (!m_bEnded && m_hWnd)
            js_wait_modal();
    }
    pw::SetModalRunning(false);
    if (platform::IsLive(hOwner) && bOwnerWasEnabled)
        pOwner->EnableWindow(TRUE);
    DestroyWindow();
    js_dialog_close(nId);
    // The owner is active again; its WM_SETFOCUS puts the focus back.
    if (platform::IsLive(hOwner))
        pw::Dispatch(hOwner, WM_SETFOCUS, 0, 0);
    return m_nResult;
}

void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    // An ended dialog hides at once; DoModal returns once the page's turn
    // comes.
    if (platform::IsLive(m_hWnd))
        m_hWnd->bVisible = false;
    js_end_modal(nResult);
}

// A button of the box, Enter (the default button) or Esc and the close box
// (IDCANCEL).
extern "C" EMSCRIPTEN_KEEPALIVE void zunt_dialog_command(int nId, int nControl) {
    platform::WndHandle* h = pw::FromId(nId);
    if (h && h->bDialog && !h->bDestroying)
        pw::Dispatch(h, WM_COMMAND, WPARAM(MAKELPARAM(WORD(nControl), BN_CLICKED)), 0);
}

namespace platform::testing {

std::vector<DialogControl> DialogControls(const CWnd* pDialog) {
    std::vector<DialogControl> controls;
    if (!pDialog || !platform::IsLive(pDialog->m_hWnd))
        return controls;
    for (const WndHandle* h : pDialog->m_hWnd->children) {
        DialogControl c;
        c.nID = int(h->nID);
        c.dwStyle = h->dwStyle;
        c.text = h->text;
        c.rect = CRect(h->x, h->y, h->x + h->cx, h->y + h->cy);
        c.bVisible = h->bVisible;
        c.windowClass = h->windowClass;
        const bool bIcon = c.windowClass == "STATIC" && (h->dwStyle & SS_TYPEMASK) == SS_ICON;
        c.bHasPicture = bIcon;
        c.bDefault = c.windowClass == "BUTTON" && (h->dwStyle & 0x0F) == BS_DEFPUSHBUTTON;
        if (!bIcon) {
            const bool bButton = c.windowClass == "BUTTON";
            const std::string text =
                (h->dwStyle & SS_NOPREFIX) && !bButton ? h->text : WithoutPrefix(h->text);
            // A button's text keeps clear of its frame and padding.
            const int nWidth = h->cx - (bButton ? 2 * kButtonInset : 0);
            const std::vector<std::string> lines = WrapText(text, pDialog->m_hWnd->font, nWidth);
            // A static wraps its text on the page; only a multi-line
            // button's text is broken into lines of its own.
            const bool bOneLine = bButton && !(h->dwStyle & BS_MULTILINE);
            c.shownText = bButton && !bOneLine ? Joined(lines) : text;
            c.bTextFits = LinesFit(bOneLine ? std::vector<std::string>{text} : lines,
                                   pDialog->m_hWnd->font, nWidth, h->cy);
        }
        controls.push_back(c);
    }
    return controls;
}

} // namespace platform::testing
