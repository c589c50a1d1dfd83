// CDialog: a modal dialog made by the dialog manager from a template of the
// resource script. The dialog manager runs the modal loop, disables the owner
// and turns Enter, Esc and the close box into IDOK and IDCANCEL.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

namespace pw = platform::win32;

namespace {

// Posted to a dialog once it shows, to run the test's hook inside its loop.
constexpr UINT WM_ZUNT_DIALOG_HOOK = WM_APP + 0x100;

struct DialogStart {
    CDialog* pDialog;
    UINT nIDTemplate;
    bool bCentre;
};

// A template placed at (0, 0) asks to be centred over its owner; both kinds
// of template keep their x and y at the same place after the style words.
bool AsksToBeCentred(const std::vector<DWORD>& bytes) {
    const auto* p = reinterpret_cast<const BYTE*>(bytes.data());
    const bool bExtended = p[2] == 0xFF && p[3] == 0xFF;
    const std::size_t nOffset = bExtended ? 18 : 10;
    const auto x = *reinterpret_cast<const short*>(p + nOffset);
    const auto y = *reinterpret_cast<const short*>(p + nOffset + 2);
    const DWORD style = bExtended ? bytes[3] : bytes[0];
    return (x == 0 && y == 0) || (style & DS_CENTER);
}

void CentreOverOwner(HWND hDlg) {
    RECT rcArea;
    HWND hOwner = ::GetWindow(hDlg, GW_OWNER);
    if (!hOwner || !::GetWindowRect(hOwner, &rcArea))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcArea, 0);
    RECT rc;
    ::GetWindowRect(hDlg, &rc);
    const int x = rcArea.left + ((rcArea.right - rcArea.left) - (rc.right - rc.left)) / 2;
    const int y = rcArea.top + ((rcArea.bottom - rcArea.top) - (rc.bottom - rc.top)) / 2;
    ::SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog manager loads icons from the program's own resources; icons of
// a test's resource set are given to their controls here.
void SetTestIcons(HWND hDlg, UINT nIDTemplate) {
    const platform::res::ResourceFile* pFile = pw::TestResources();
    const auto tmpl = pFile ? pFile->Dialog(nIDTemplate) : std::nullopt;
    if (!tmpl)
        return;
    HWND hChild = ::GetWindow(hDlg, GW_CHILD);
    for (const platform::res::DialogItem& item : tmpl->items) {
        if (!hChild)
            break;
        if (item.windowClass == "STATIC" && (item.style & 0x1F) == SS_ICON && item.textOrdinal >= 0)
            ::SendMessageW(hChild, STM_SETICON,
                           reinterpret_cast<WPARAM>(pw::ResourceIcon(UINT(item.textOrdinal), 0)),
                           0);
        hChild = ::GetWindow(hChild, GW_HWNDNEXT);
    }
}

// Everything but WM_INITDIALOG is left to the object's message map (the
// window is subclassed) and the dialog manager's default processing.
INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    const auto* pStart = reinterpret_cast<const DialogStart*>(lParam);
    pw::Subclass(pStart->pDialog, hDlg);
    pw::HandleOf(hDlg)->bDialog = true;
    SetTestIcons(hDlg, pStart->nIDTemplate);
    if (pStart->bCentre)
        CentreOverOwner(hDlg);
    if (platform::DialogTestHook())
        ::PostMessageW(hDlg, WM_ZUNT_DIALOG_HOOK, 0, 0);
    // The window was attached above; OnInitDialog runs through the object.
    return ::SendMessageW(hDlg, WM_INITDIALOG, 0, 0) ? TRUE : FALSE;
}

} // namespace

int CDialog::DoModal() {
    if (m_hWnd)
        return -1;
    const std::vector<DWORD> bytes = pw::DialogTemplateBytes(m_nIDTemplate);
    if (bytes.size() < 8)
        return -1;
    CWinApp* pApp = AfxGetApp();
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : (pApp ? pApp->m_pMainWnd : nullptr);
    const HWND hOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
    m_bEnded = false;
    m_nResult = IDCANCEL;
    DialogStart start{this, m_nIDTemplate, AsksToBeCentred(bytes)};
    // A Unicode dialog: its template's texts are UTF-16 already.
    const INT_PTR nResult =
        ::DialogBoxIndirectParamW(pw::Instance(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                  hOwner, &DialogProc, reinterpret_cast<LPARAM>(&start));
    if (nResult == -1)
        return -1;
    return m_nResult;
}

void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

namespace platform::win32 {
// Runs the test's hook for a dialog that shows (see WndProc).
bool RunDialogHook(CWnd* pWnd, UINT message) {
    if (message != WM_ZUNT_DIALOG_HOOK)
        return false;
    auto* pDialog = dynamic_cast<CDialog*>(pWnd);
    if (platform::DialogTestHook() && pDialog)
        platform::DialogTestHook()(pDialog);
    return true;
}
} // namespace platform::win32

// WM_INITDIALOG reaches OnInitDialog through the map, as every message does.
// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
{WM_INITDIALOG, 0, 0,
 [](CCmdTarget* p, WPARAM, LPARAM) -> LRESULT {
     return static_cast<CDialog*>(p)->OnInitDialog();
 }},
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()
