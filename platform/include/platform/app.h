// The application object, frame windows and dialogs.
#pragma once

#include "platform/wnd.h"

#include <string>

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    // Creates the frame from resource nIDResource: title from the string, the
    // icon, the menu and the accelerator table of that id. Lays out the
    // AFX_IDW_PANE_FIRST child. A key of the table pressed in any window of
    // the frame becomes the table's command to the frame instead of a key
    // message (only FVIRTKEY entries are looked at).
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Offers a command to the frame's own map, then to the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Sizes the AFX_IDW_PANE_FIRST child to the whole client area.
    virtual void RecalcLayout();

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override; // deletes the frame object
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    // Runs first, before the window system starts, with the program's
    // arguments: -1 goes on to InitInstance, any other value ends the program
    // at once with that exit code. The base takes no arguments and goes on.
    virtual int ProcessCommandLine(int /*argc*/, char* /*argv*/[]) { return -1; }
    virtual BOOL InitInstance();
    // Runs the message loop until the main window is gone; returns the exit code.
    virtual int Run();
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName = nullptr;
    // The command line after the program's name; a word with spaces stands
    // in double quotes. Empty when the program was given none.
    const char* m_lpCmdLine = "";
    // The desktop's name of the program, that of its menu entry, under which
    // the desktop groups its windows and finds their icon; none for a program
    // without an entry of its own.
    const char* m_pszAppID = nullptr;

    // Sends WM_CLOSE to the main window.
    void OnAppExit();

protected:
    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
const char* AfxGetAppName();
BOOL AfxOleInit();
void AfxEnableControlContainer();
void InitCommonControls();
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));
// While the session ends (a termination signal, the end of the desktop
// session) nobody is there to answer a box: every message box then writes its
// caption and text to the system's log (standard error; on Windows the debug
// output as well) and answers at once, OK or the cancelling button.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// Copies string nID of the string table into lpszBuf (at most nMaxBuf - 1
// characters and a terminator); returns the characters copied, 0 when the
// string is missing.
int AfxLoadString(UINT nID, char* lpszBuf, UINT nMaxBuf = 256);
// Text a program gives before any window, such as its usage: to standard
// output (bError: standard error). A Windows program has no console: the
// text shows in a message box under the application's name instead.
void AfxPrintToConsole(const char* lpszText, BOOL bError);
// String nIDS of the string table with "%1" replaced by lpsz1 and "%2" by
// lpsz2.
void AfxFormatString2(std::string& rString, UINT nIDS, const char* lpsz1, const char* lpsz2);

// Passed to DoDataExchange: whether the dialog's data is being read from its
// controls (TRUE) or shown in them.
struct CDataExchange {
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Runs the dialog from its template, centred over the main window; returns
    // IDOK or IDCANCEL, or -1 when it cannot be shown.
    virtual int DoModal();
    void EndDialog(int nResult);

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    int m_nResult = IDCANCEL;
    bool m_bEnded = false;
};

// The desktop's Open and Save As boxes. The filter is pairs of a description
// and a pattern, each ended by '|', the list by a second '|':
// "Level files (*.lvl)|*.lvl|All files (*.*)|*.*||".
class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                const char* lpszFileName = nullptr, DWORD dwFlags = OFN_HIDEREADONLY,
                const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    // IDOK once a file was chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen file's full path; with no extension typed, the default one
    // is added.
    std::string GetPathName() const { return m_strPathName; }

private:
    BOOL m_bOpenFileDialog;
    std::string m_strDefExt;
    std::string m_strFileName;
    DWORD m_dwFlags;
    std::string m_strFilter;
    CWnd* m_pParentWnd;
    std::string m_strPathName;
};
