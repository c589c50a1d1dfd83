// Windows for the tests: a window that records the messages its handlers get
// and those that reach the default processing, a frame with such a window as
// its pane, and an application object around them.
#pragma once

#include "platform/app.h"
#include "platform/testing.h"
#include "wnd_test_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wnd_test {

struct Msg {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Colour the test window paints its client area with.
constexpr COLORREF PAINT_COLOUR = RGB(200, 30, 40);

class CTestWnd : public CWnd {
public:
    std::string m_name = "wnd";
    UINT m_nClassStyle = CS_DBLCLKS;
    DWORD m_dwAddExStyle = 0;
    int m_nCreateResult = 0;
    bool m_bNestOnKey = false;         // a key handler that sends a message before Default()
    BOOL m_bViewCommandEnabled = TRUE; // what its update handler says of ID_TEST_VIEW_CMD
    std::function<void(UINT_PTR)> m_onTimer;
    std::function<void(UINT)> m_onCommand;

    std::vector<Msg> m_log;       // what the handlers were given
    std::vector<UINT> m_defaults; // messages that reached the default processing
    CREATESTRUCT m_create{};
    std::string m_createName; // the window's name as OnCreate was given it

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int Count(UINT message) const;
    std::vector<Msg> Only(UINT message) const;
    using CWnd::Create;
    bool Create(CWnd* pParent, const CRect& rc, UINT nID = 1);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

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
    void OnViewCommand();
    void OnUpdateViewCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// Who got WM_DESTROY, in order, and whether the frame object was deleted.
struct Trace {
    std::vector<std::string> destroyed;
    int nFramesDeleted = 0;
    std::vector<UINT> commands; // handled commands, by id
};
Trace& TheTrace();

class CTestFrame : public CFrameWnd {
public:
    CTestFrame();
    ~CTestFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CTestWnd m_wndView;
    bool m_bViewFirst = true;
    BOOL m_bFrameCommandEnabled = TRUE; // what its update handler says of ID_TEST_FRAME_CMD
    std::vector<Msg> m_sizes;           // the frame's own WM_SIZE messages

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    void OnSize(UINT nType, int cx, int cy);
    void OnFrameCommand();
    void OnViewCommandInFrame();
    void OnUpdateFrameCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp(nullptr) {}
    BOOL InitInstance() override;
    // Runs inside InitInstance once the frame is shown.
    std::function<void(CTestFrame*)> m_afterShow;
    bool m_bFailOle = false;
    // What its update handler says of ID_TEST_NOBODY, which nobody handles.
    BOOL m_bNobodyEnabled = FALSE;

protected:
    void OnAppCommand();
    void OnUpdateNobody(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

// Makes the frame the way the program's start-up does.
CTestFrame* MakeFrame(int x = 75, int y = 50, int cx = 495, int cy = 371);

// Each test starts with no hooks and an empty trace.
class WndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A test with a frame made as the program makes it, shown, and its view with
// an empty log. The frame is destroyed afterwards unless the test did so.
class FrameWndTest : public WndTest {
protected:
    void SetUp() override;
    void TearDown() override;
    CTestFrame* m_pFrame = nullptr;
    CTestWnd* m_pView = nullptr;
};

} // namespace wnd_test
