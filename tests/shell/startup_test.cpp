// Start-up, the main window's place and make-up, the failure path, closing.
#include "file_watch.h"
#include "shell_fixture.h"

#include "platform/testing.h"
#include "res/resource.h"

#include <cstring>

namespace pt = platform::testing;

namespace shelltest {
namespace {

class StartupTest : public CShellTest {};

std::string WindowText(const CWnd& wnd) {
    char buffer[256] = {};
    wnd.GetWindowText(buffer, int(sizeof buffer));
    return buffer;
}

TEST_F(StartupTest, FrameConstructionReadsProgressThenLevelBeforeAnyWindow) {
    m_folder.WriteLevel(1, kOneOfEach, 11);
    m_folder.WriteLevel(3, kOneOfEach, 13);
    m_folder.WriteProgress(ProgressBytes(3, 4, -25));
    CFileWatch watch(m_folder.LevelsPath());

    auto pFrame = std::make_unique<CMainFrame>();

    const CGameView& view = pFrame->m_wndView;
    EXPECT_EQ(view.GetSafeHwnd(), nullptr);
    EXPECT_EQ(view.m_nLevel, 3);
    EXPECT_EQ(view.m_nMaxLevel, 4);
    EXPECT_EQ(view.m_nScore, -25);
    EXPECT_EQ(view.m_nPar, 13); // the saved level's file, not level 1's
    EXPECT_FALSE(view.m_bWon);
    watch.Poll();
    if (!CFileWatch::Watching())
        return;
    EXPECT_EQ(watch.Opens("settings.dat"), 1);
    EXPECT_EQ(watch.Opens("level3.lvl"), 1);
    EXPECT_EQ(watch.Opens("level1.lvl"), 0);
    EXPECT_LT(watch.FirstOpen("settings.dat"), watch.FirstOpen("level3.lvl"));
}

TEST_F(StartupTest, FrameOpensAtItsPlaceWithTitleAndViewFillingIt) {
    m_folder.WriteLevel(1, kOneOfEach, 5);
    Start();

    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    EXPECT_EQ(rcFrame, CRect(75, 50, 75 + 495, 50 + 371));
    EXPECT_EQ(WindowText(Frame()), "Zunt");
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Frame().GetStyle() & WS_OVERLAPPEDWINDOW, DWORD(WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(Frame().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_TRUE(Frame().IsKindOf(RUNTIME_CLASS(CMainFrame)));
    EXPECT_TRUE(Frame().IsKindOf(RUNTIME_CLASS(CFrameWnd)));

    // The view is the pane: a plain visible child with a sunken edge, and its
    // outer rectangle is the frame's whole client area.
    EXPECT_EQ(Frame().GetDlgItem(AFX_IDW_PANE_FIRST), &View());
    EXPECT_EQ(View().GetParent(), &Frame());
    EXPECT_EQ(View().GetStyle() & (WS_CHILD | WS_VISIBLE | WS_BORDER),
              DWORD(WS_CHILD | WS_VISIBLE));
    EXPECT_NE(View().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    CRect rcFrameClient;
    Frame().GetClientRect(&rcFrameClient);
    Frame().ClientToScreen(&rcFrameClient);
    CRect rcView;
    View().GetWindowRect(&rcView);
    EXPECT_EQ(rcView, rcFrameClient);
    EXPECT_GT(rcView.Height(), 300) << "the menu bar takes the frame's client area";

    EXPECT_EQ(CWnd::GetFocus(), &View());
    // Focus given to the frame passes straight on to the view.
    Frame().SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &View());
}

TEST_F(StartupTest, FailedOleShowsOneEmptyBoxAndTouchesNoFile) {
    m_folder.WriteLevel(1, kOneOfEach, 5);
    m_folder.WriteProgress(ProgressBytes(1, 1, 0));
    CFileWatch watch(m_folder.LevelsPath());
    pt::SetOleInitFails(true);

    m_pApp = std::make_unique<CGameApp>();
    pt::RunInitInstance();

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "");
    EXPECT_EQ(m_boxes[0].caption, "Zunt");
    EXPECT_EQ(m_boxes[0].nType & MB_TYPEMASK, UINT(MB_OK));
    EXPECT_EQ(m_boxes[0].nType & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    watch.Poll();
    EXPECT_TRUE(watch.Quiet()) << "no level or progress file may be opened";
    EXPECT_EQ(m_folder.ReadProgress(), ProgressBytes(1, 1, 0));
}

// Every way out closes the window once and saves the progress once.
struct CloseRoute {
    const char* name;
    void (*close)(CMainFrame& frame);
};

const CloseRoute kCloseRoutes[] = {
    {"Game > Exit", [](CMainFrame& f) { ASSERT_TRUE(pt::ChooseMenuItem(&f, ID_APP_EXIT)); }},
    {"close box", [](CMainFrame& f) { pt::SendClose(&f); }},
    {"exit command", [](CMainFrame& f) { f.SendMessage(WM_COMMAND, ID_APP_EXIT); }},
};

TEST_F(StartupTest, ClosingSavesProgressExactlyOnce) {
    for (const CloseRoute& route : kCloseRoutes) {
        SCOPED_TRACE(route.name);
        m_folder.WriteLevel(1, kTwoGreens, 1);
        m_folder.WriteLevel(2, kOneOfEach, 5);
        m_folder.WriteProgress(ProgressBytes(1, 1, 0));
        Start();
        Press(VK_UP);
        Press(VK_DOWN);
        Press(VK_RIGHT); // three moves clear level 1 against a par of 1
        ASSERT_EQ(View().m_nLevel, 2);
        CFileWatch watch(m_folder.LevelsPath());

        route.close(Frame());
        pt::ProcessEvents();

        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
        watch.Poll();
        if (CFileWatch::Watching()) {
            EXPECT_EQ(watch.Saves("settings.dat"), 1);
        }
        EXPECT_EQ(m_folder.ReadProgress(), ProgressBytes(2, 2, 2));
        Stop();
    }
}

} // namespace
} // namespace shelltest
