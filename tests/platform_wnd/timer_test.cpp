// Window timers: delivery as WM_TIMER, restart of the interval, stopping, and
// ticks under modal message boxes and dialogs.
#include "wnd_fixture.h"

#include <chrono>

using namespace wnd_test;
namespace pt = platform::testing;

namespace {
class TimerTest : public FrameWndTest {};
} // namespace

TEST_F(TimerTest, TicksArriveAsTimerMessagesUntilKilled) {
    EXPECT_EQ(m_pView->SetTimer(1, 5), 1u);
    EXPECT_TRUE(pt::IsTimerRunning(m_pView, 1));
    EXPECT_EQ(pt::TimerInterval(m_pView, 1), 5u);
    pt::ProcessEvents(60);
    const int nTicks = m_pView->Count(WM_TIMER);
    EXPECT_GE(nTicks, 2);
    for (const Msg& m : m_pView->Only(WM_TIMER))
        EXPECT_EQ(m.wParam, 1u);
    EXPECT_TRUE(m_pView->KillTimer(1));
    EXPECT_FALSE(m_pView->KillTimer(1));
    EXPECT_FALSE(pt::IsTimerRunning(m_pView, 1));
    pt::ProcessEvents(30);
    EXPECT_EQ(m_pView->Count(WM_TIMER), nTicks);
}

TEST_F(TimerTest, SettingARunningTimerAgainRestartsItsInterval) {
    m_pView->SetTimer(1, 150);
    // Restarted every 20 ms for twice its interval, a 150 ms timer never
    // comes due; the margin absorbs a loaded machine's late loop passes.
    for (int i = 0; i < 15; ++i) {
        pt::ProcessEvents(20);
        m_pView->SetTimer(1, 150);
    }
    EXPECT_EQ(m_pView->Count(WM_TIMER), 0);
    m_pView->SetTimer(1, 5);
    EXPECT_EQ(pt::TimerInterval(m_pView, 1), 5u);
    pt::ProcessEvents(40);
    EXPECT_GE(m_pView->Count(WM_TIMER), 1);
}

// Thirty intervals pass while the loop is busy; queued ticks would all arrive
// at once. One pass of the loop may take a few milliseconds on a loaded
// machine, so a tick or two beyond the overdue one are allowed.
TEST_F(TimerTest, TicksDoNotQueueUpWhileTheLoopIsBusy) {
    m_pView->SetTimer(1, 5);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < until) {
    }
    pt::ProcessEvents(0);
    EXPECT_GE(m_pView->Count(WM_TIMER), 1);
    EXPECT_LE(m_pView->Count(WM_TIMER), 3);
}

TEST_F(TimerTest, TimersOfOneWindowAreKeptApartByIdAndStopWithTheWindow) {
    CTestWnd wnd;
    ASSERT_TRUE(wnd.Create(m_pView, CRect(0, 0, 10, 10)));
    wnd.SetTimer(1, 5);
    wnd.SetTimer(2, 1000);
    pt::ProcessEvents(40);
    EXPECT_GE(wnd.Count(WM_TIMER), 1);
    for (const Msg& m : wnd.Only(WM_TIMER))
        EXPECT_EQ(m.wParam, 1u);
    wnd.DestroyWindow();
    EXPECT_FALSE(pt::IsTimerRunning(&wnd, 1));
    EXPECT_FALSE(pt::IsTimerRunning(&wnd, 2));
}

TEST_F(TimerTest, TicksKeepComingWhileAModalDialogRuns) {
    CDialog* pRunning = nullptr;
    pt::SetDialogHook([&](CDialog* pDlg) { pRunning = pDlg; });
    int nTicksUnderDialog = 0;
    m_pView->m_onTimer = [&](UINT_PTR nID) {
        if (!pRunning)
            return;
        if (nID == 2) { // a safety net: never hang the test run
            pRunning->EndDialog(IDCANCEL);
            return;
        }
        if (++nTicksUnderDialog == 3)
            pRunning->EndDialog(IDOK);
    };
    m_pView->SetTimer(1, 5);
    m_pView->SetTimer(2, 3000);
    CDialog dlg(IDD_TEST_PLACED);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nTicksUnderDialog, 3);
}
