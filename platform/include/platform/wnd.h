// Windows: command targets, the window base class and its messages.
#pragma once

#include "platform/gdi.h"
#include "platform/msgmap.h"
#include "platform/types.h"

namespace platform {
struct WndHandle; // a window of the backend
}

// On Windows the window handle, the creation parameters and the cursor names
// (IDC_ARROW is a resource name there) are the window system's own.
#ifdef _WIN32
namespace platform {
using CursorName = LPCSTR;
}
#else
using HWND = platform::WndHandle*;
namespace platform {
using CursorName = int;
}

struct CREATESTRUCT {
    void* lpCreateParams;
    UINT hMenu; // menu resource id for top-level windows, child id for children
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    const char* lpszName;
    const char* lpszClass;
    DWORD dwExStyle;
};
#endif

struct CCreateContext;

// Run-time class information: a class's name and its base, for IsKindOf.
struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)
#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    const CRuntimeClass* GetRuntimeClass() const override;
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    const CRuntimeClass class_name::class##class_name = {#class_name,                              \
                                                         RUNTIME_CLASS(base_class_name)};          \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return RUNTIME_CLASS(class_name);                                                          \
    }

// Extra data of OnCmdMsg's query form: when pHandlerInfo is not null the
// caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    static const CRuntimeClass classCCmdTarget;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Runs the handler of command nID from this object's message map.
    // nCode 0 is a command; pHandlerInfo non-null asks without running.
    // nCode CN_UPDATE_COMMAND_UI runs the command's update handler with the
    // CCmdUI in pExtra.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The entry for nMessage (and nID for WM_COMMAND) along the map chain.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nID, UINT nCode = 0) const;
};

// The state of one command's menu item, as the command's route sets it
// before the item shows.
class CCmdUI {
public:
    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;

    void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; }
    // Asks pTarget's command route: the command's ON_UPDATE_COMMAND_UI
    // handler when it has one (TRUE); otherwise, with bDisableIfNoHndler, the
    // item is enabled exactly when a handler of the command itself exists.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Creates a child window (lpszClassName null: PreCreateWindow supplies it).
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    // One timer per id; setting an id that runs restarts its interval.
    // Ticks arrive as WM_TIMER and never queue up.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Asks for a repaint; painting happens later, in WM_PAINT.
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    void UpdateWindow();
    void GetClientRect(RECT* lpRect) const;
    void GetWindowRect(RECT* lpRect) const;
    void ClientToScreen(RECT* lpRect) const;
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int nID) const;
    // The caption of a top-level window, the text of a control.
    int GetWindowText(char* lpszStringBuf, int nMaxCount) const;
    void SetWindowText(const char* lpszString);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);

    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // Puts text on the clipboard, this window its owner: what the window
    // system's OpenClipboard, EmptyClipboard, SetClipboardData with CF_TEXT
    // and CloseClipboard do together. FALSE when the clipboard could not be
    // had.
    BOOL SetClipboardText(const char* lpszText);

    // A modal message box owned by this window; the caption defaults to the
    // application name.
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window's entry point for every message.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    static CWnd* FromHandle(HWND hWnd);

protected:
    // Passes the message being handled on to the default processing.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Called after the window is gone; frames delete themselves here.
    virtual void PostNcDestroy();

    // Default handlers, each passing the message to the default processing.
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    // Mouse moves arrive while a button is held down over the window.
    void OnMouseMove(UINT nFlags, CPoint point);
    // The default closes the window with DestroyWindow.
    void OnClose();
    // Asked before a top-level window is sized: a handler may raise
    // ptMinTrackSize, the smallest size the window may take.
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    friend struct platform::WndHandle;

private:
    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    CurrentMessage m_current{WM_NULL, 0, 0};
};

#ifndef _WIN32
// Queues a message for the window hWnd. Unlike everything else here it may
// be called from any thread; a message whose window is gone by the time it
// would be delivered is dropped. On Windows it is the system's own.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The state of a key as of the keyboard message being handled: negative
// while it is held. Knows VK_SHIFT, VK_CONTROL and VK_MENU; 0 for any other.
// On Windows it is the system's own.
short GetKeyState(int nVirtKey);
#endif

// Registers (once) a window class with these attributes and returns its name.
const char* AfxRegisterWndClass(UINT nClassStyle, platform::CursorName hCursor = 0,
                                int hbrBackground = 0, int hIcon = 0);
