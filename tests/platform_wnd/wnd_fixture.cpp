/*
 * Records what happens to a test frame, its view and the application, so that tests can compare it
 * afterwards. The view's window message handlers write to its own m_log, while destruction, frame
 * deletion and handled commands go to the shared trace, which outlives the windows. A command is
 * offered to the view first if m_bViewFirst is set, then follows the base class route through the
 * frame to the application. The fixtures reset the trace and the hooks before a frame is made.
 */
#include "wnd_fixture.h"

namespace wnd_test {

BEGIN_MESSAGE_MAP(CTestWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_COMMAND(ID_TEST_VIEW_CMD, &CTestWnd::OnViewCommand)
ON_UPDATE_COMMAND_UI(ID_TEST_VIEW_CMD, &CTestWnd::OnUpdateViewCommand)
END_MESSAGE_MAP()

BOOL CTestWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CWnd::PreCreateWindow(cs))
        return FALSE;
    // The style and extended style members are read here, so a test has to set them before it
    // creates the window.
    cs.lpszClass = AfxRegisterWndClass(m_nClassStyle, 0, COLOR_WINDOW + 1);
    cs.dwExStyle |= m_dwAddExStyle;
    // AFX_WS_DEFAULT_VIEW, with which the frame creates its view, includes WS_BORDER. Without it
    // the only edge is the one asked for in m_dwAddExStyle.
    cs.style &= ~LONG(WS_BORDER);
    return TRUE;
}

bool CTestWnd::Create(CWnd* pParent, const CRect& rc, UINT nID) {
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, pParent, nID) != FALSE;
}

int CTestWnd::Count(UINT message) const {
    return int(Only(message).size());
}

// Returns copies in order of arrival, so the result stays valid while the log grows or is cleared.
std::vector<Msg> CTestWnd::Only(UINT message) const {
    std::vector<Msg> out;
    for (const Msg& m : m_log) {
        if (m.message == message)
            out.push_back(m);
    }
    return out;
}

LRESULT CTestWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    m_defaults.push_back(message);
    return CWnd::DefWindowProc(message, wParam, lParam);
}

int CTestWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
    m_create = *lpCreateStruct;
    // The name is copied into a string because the pointer in the saved structure may not outlive
    // the creation. A null name becomes an empty one.
    m_createName = lpCreateStruct->lpszName ? lpCreateStruct->lpszName : "";
    m_log.push_back({WM_CREATE, 0, 0});
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A test that sets m_nCreateResult to -1 makes the creation fail here, after the base class
    // has accepted it.
    return m_nCreateResult;
}

void CTestWnd::OnDestroy() {
    m_log.push_back({WM_DESTROY, 0, 0});
    TheTrace().destroyed.push_back(m_name);
    CWnd::OnDestroy();
}

void CTestWnd::OnSize(UINT nType, int cx, int cy) {
    // Packed as in the message itself, width in the low word and height in the high word, so tests
    // can compare it with MAKELPARAM.
    m_log.push_back({WM_SIZE, nType, MAKELPARAM(WORD(cx), WORD(cy))});
    CWnd::OnSize(nType, cx, cy);
}

void CTestWnd::OnSetFocus(CWnd* pOldWnd) {
    m_log.push_back({WM_SETFOCUS, reinterpret_cast<WPARAM>(pOldWnd), 0});
    CWnd::OnSetFocus(pOldWnd);
}

void CTestWnd::OnPaint() {
    m_log.push_back({WM_PAINT, 0, 0});
    // Constructing the paint DC validates the window's update region; without it WM_PAINT would
    // keep coming back.
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, PAINT_COLOUR);
}

BOOL CTestWnd::OnEraseBkgnd(CDC* pDC) {
    m_log.push_back({WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC), 0});
    // FALSE reports the background as not erased; OnPaint fills the whole client area itself.
    return FALSE;
}

void CTestWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    m_log.push_back({WM_KEYDOWN, nChar, MAKELPARAM(WORD(nRepCnt), WORD(nFlags))});
    // The base class passes on the message being handled, so after this nested WM_TIMER the key
    // message must be the current one again.
    if (m_bNestOnKey)
        SendMessage(WM_TIMER, 99, 0);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// The callback comes last: it may close the window and delete this object.
void CTestWnd::OnTimer(UINT_PTR nIDEvent) {
    m_log.push_back({WM_TIMER, nIDEvent, 0});
    CWnd::OnTimer(nIDEvent);
    if (m_onTimer)
        m_onTimer(nIDEvent);
}

void CTestWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    m_log.push_back({WM_LBUTTONDOWN, nFlags, MAKELPARAM(WORD(point.x), WORD(point.y))});
    CWnd::OnLButtonDown(nFlags, point);
}

void CTestWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    m_log.push_back({WM_LBUTTONUP, nFlags, MAKELPARAM(WORD(point.x), WORD(point.y))});
    CWnd::OnLButtonUp(nFlags, point);
}

void CTestWnd::OnViewCommand() {
    TheTrace().commands.push_back(ID_TEST_VIEW_CMD);
}

void CTestWnd::OnUpdateViewCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bViewCommandEnabled);
}

// Created on first use and kept until the program ends, so that destructors can still write to it
// after their windows are gone.
Trace& TheTrace() {
    static Trace trace;
    return trace;
}

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_SIZE()
ON_COMMAND(ID_TEST_FRAME_CMD, &CTestFrame::OnFrameCommand)
ON_COMMAND(ID_TEST_VIEW_CMD, &CTestFrame::OnViewCommandInFrame)
ON_UPDATE_COMMAND_UI(ID_TEST_FRAME_CMD, &CTestFrame::OnUpdateFrameCommand)
END_MESSAGE_MAP()

CTestFrame::CTestFrame() {
    m_wndView.m_name = "view";
    m_wndView.m_dwAddExStyle = WS_EX_CLIENTEDGE;
}

CTestFrame::~CTestFrame() {
    ++TheTrace().nFramesDeleted;
}

// Commands, update requests and handler queries all pass through here. TRUE from the view ends the
// route, so the frame and the application are then not asked.
BOOL CTestFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_bViewFirst && m_wndView.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CTestFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The pane id is what makes the frame's layout fit the view to its client area, so the empty
    // rectangle is enough. If the view cannot be created, -1 makes the frame's creation fail too.
    return m_wndView.CWnd::Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                                  AFX_IDW_PANE_FIRST)
               ? 0
               : -1;
}

void CTestFrame::OnDestroy() {
    TheTrace().destroyed.push_back("frame");
    CFrameWnd::OnDestroy();
}

void CTestFrame::OnSize(UINT nType, int cx, int cy) {
    m_sizes.push_back({WM_SIZE, nType, MAKELPARAM(WORD(cx), WORD(cy))});
    CFrameWnd::OnSize(nType, cx, cy);
}

void CTestFrame::OnSetFocus(CWnd* /*pOldWnd*/) {
    // Keys should reach the pane, so the frame does not keep the focus.
    m_wndView.SetFocus();
}

void CTestFrame::OnFrameCommand() {
    TheTrace().commands.push_back(ID_TEST_FRAME_CMD);
}

void CTestFrame::OnUpdateFrameCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bFrameCommandEnabled);
}

// Only reached when the view is not asked first.
void CTestFrame::OnViewCommandInFrame() {
    TheTrace().commands.push_back(ID_TEST_VIEW_CMD + 1000);
}

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_TEST_APP_CMD, &CTestApp::OnAppCommand)
ON_UPDATE_COMMAND_UI(ID_TEST_NOBODY, &CTestApp::OnUpdateNobody)
END_MESSAGE_MAP()

void CTestApp::OnUpdateNobody(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bNobodyEnabled);
}

void CTestApp::OnAppCommand() {
    TheTrace().commands.push_back(ID_TEST_APP_CMD);
}

BOOL CTestApp::InitInstance() {
    // On failure no frame is made and m_afterShow does not run.
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_TEST_PROMPT + 50);
        return FALSE;
    }
    CTestFrame* pFrame = MakeFrame();
    m_pMainWnd = pFrame;
    if (m_afterShow)
        m_afterShow(pFrame);
    return TRUE;
}

// The caller gets a plain pointer but does not delete it: destroying the window deletes the frame.
// It works without an application object as well, which some tests rely on.
CTestFrame* MakeFrame(int x, int y, int cx, int cy) {
    auto* pFrame = new CTestFrame;
    if (CWinApp* pApp = AfxGetApp())
        pApp->m_pMainWnd = pFrame;
    pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    pFrame->SetWindowPos(nullptr, x, y, cx, cy, 0);
    pFrame->ShowWindow(SW_SHOW);
    // Paints at once instead of waiting for the event loop.
    pFrame->UpdateWindow();
    return pFrame;
}

void WndTest::SetUp() {
    TheTrace() = Trace{};
    platform::testing::SetMessageBoxHandler(nullptr);
    platform::testing::SetDialogHook(nullptr);
    platform::testing::SetOleInitFails(false);
}

void WndTest::TearDown() {
    platform::testing::SetMessageBoxHandler(nullptr);
    platform::testing::SetDialogHook(nullptr);
    platform::testing::SetOleInitFails(false);
    // Runs what is still queued now that the hooks are gone, so that it does not spill into the
    // next test.
    platform::testing::ProcessEvents();
}

void FrameWndTest::SetUp() {
    WndTest::SetUp();
    m_pFrame = MakeFrame();
    // Lets the messages of start-up arrive before the logs are cleared, so a test counts only what
    // it caused itself.
    platform::testing::ProcessEvents(10);
    m_pView = &m_pFrame->m_wndView;
    m_pView->m_log.clear();
    m_pView->m_defaults.clear();
}

void FrameWndTest::TearDown() {
    if (m_pFrame->m_hWnd)
        m_pFrame->DestroyWindow();
    WndTest::TearDown();
}

} // namespace wnd_test
