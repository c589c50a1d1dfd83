// The application object, frame windows and dialogs.
#pragma once

#include "platform/wnd.h"

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    // Creates the frame from resource nIDResource: title from the string, the
    // icon and the menu of that id. Lays out the AFX_IDW_PANE_FIRST child.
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
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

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
