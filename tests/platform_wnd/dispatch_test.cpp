// Messages of a child window: creation and size, keys, clicks, painting, focus
// and the road to the default processing.
#include "wnd_fixture.h"

using namespace wnd_test;
namespace pt = platform::testing;

namespace {

class DispatchTest : public FrameWndTest {};

UINT KeyOf(const Msg& m) {
    return UINT(m.wParam);
}

} // namespace

TEST_F(DispatchTest, ViewIsSizedBeforeItsFirstPaintAndFillsTheFrameInsideItsEdge) {
    auto* pFrame = new CTestFrame;
    pFrame->LoadFrame(IDR_TESTFRAME);
    const std::vector<Msg>& log = pFrame->m_wndView.m_log;
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0].message, UINT(WM_CREATE));
    // Created at 0 x 0, then laid out by the frame.
    EXPECT_EQ(log[1].message, UINT(WM_SIZE));
    EXPECT_EQ(log[1].lParam, MAKELPARAM(0, 0));
    pFrame->SetWindowPos(nullptr, 75, 50, 495, 371, 0);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    pt::ProcessEvents(20); // the first paint comes once the desktop shows the window
    const std::vector<Msg> sizes = pFrame->m_wndView.Only(WM_SIZE);
    CRect rcFrame, rcView, rcWindow;
    pFrame->GetClientRect(&rcFrame);
    pFrame->m_wndView.GetClientRect(&rcView);
    pFrame->GetWindowRect(&rcWindow);
    EXPECT_EQ(rcWindow, CRect(75, 50, 75 + 495, 50 + 371));
    // The sunken edge takes 2 pixels on each side; the menu bar sits above.
    EXPECT_EQ(rcView.Width(), rcFrame.Width() - 4);
    EXPECT_EQ(rcView.Height(), rcFrame.Height() - 4);
    EXPECT_LT(rcFrame.Height(), 371);
    EXPECT_GT(rcFrame.Width(), 455);
    EXPECT_LE(rcFrame.Width(), 495);
    EXPECT_EQ(sizes.back().wParam, WPARAM(SIZE_RESTORED));
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(WORD(rcView.Width()), WORD(rcView.Height())));
    // Every paint comes after a size.
    bool bSized = false;
    for (const Msg& m : log) {
        bSized = bSized || (m.message == WM_SIZE && m.lParam != 0);
        if (m.message == WM_PAINT) {
            EXPECT_TRUE(bSized);
        }
    }
    EXPECT_GE(pFrame->m_wndView.Count(WM_PAINT), 1);
    pFrame->DestroyWindow();
}

TEST_F(DispatchTest, KeysBecomeVirtualKeyCodes) {
    struct Case {
        UINT vk;
        const char* text;
        bool shift;
        UINT expected;
    } cases[] = {
        {VK_LEFT, "", false, VK_LEFT},   {VK_UP, "", false, VK_UP},
        {VK_RIGHT, "", false, VK_RIGHT}, {VK_DOWN, "", false, VK_DOWN},
        {'N', "n", false, 'N'}, // lower case typed
        {'N', "N", true, 'N'},  // Shift
        {'R', "R", false, 'R'}, // Caps Lock: capital without Shift
        {'7', "7", false, '7'},          {VK_ESCAPE, "\x1b", false, VK_ESCAPE},
    };
    for (const Case& c : cases) {
        m_pView->m_log.clear();
        pt::SendKey(m_pView, c.vk, c.text, c.shift);
        const std::vector<Msg> keys = m_pView->Only(WM_KEYDOWN);
        ASSERT_EQ(keys.size(), 1u) << c.vk;
        EXPECT_EQ(KeyOf(keys[0]), c.expected) << c.vk;
        EXPECT_EQ(LOWORD(keys[0].lParam), 1) << "repeat count";
    }
}

TEST_F(DispatchTest, EveryAutoRepeatedPressIsAKeyDownOfItsOwn) {
    pt::SendKey(m_pView, VK_RIGHT);
    pt::SendKey(m_pView, VK_RIGHT, "", false, true);
    pt::SendKey(m_pView, VK_RIGHT, "", false, true);
    const std::vector<Msg> keys = m_pView->Only(WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 3u);
    for (const Msg& m : keys) {
        EXPECT_EQ(KeyOf(m), UINT(VK_RIGHT));
        EXPECT_EQ(LOWORD(m.lParam), 1);
    }
    // The previous-state flag tells repeats from the first press.
    EXPECT_EQ(HIWORD(keys[0].lParam) & 0x4000, 0);
    EXPECT_NE(HIWORD(keys[1].lParam) & 0x4000, 0);
}

TEST_F(DispatchTest, ClicksCarryClientPointsAndButtonFlags) {
    pt::SendClick(m_pView, 385, 196);
    const std::vector<Msg> downs = m_pView->Only(WM_LBUTTONDOWN);
    const std::vector<Msg> ups = m_pView->Only(WM_LBUTTONUP);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(LOWORD(downs[0].lParam), 385);
    EXPECT_EQ(HIWORD(downs[0].lParam), 196);
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, WPARAM(MK_LBUTTON));
    EXPECT_EQ(ups[0].wParam & MK_LBUTTON, 0u);
    EXPECT_EQ(LOWORD(ups[0].lParam), 385);
}

TEST_F(DispatchTest, SecondPressOfADoubleClickDependsOnTheClassStyle) {
    struct Case {
        UINT nClassStyle;
        int nDowns;
        int nDoubleClicks;
    } cases[] = {{CS_DBLCLKS, 1, 1}, {0, 2, 0}};
    for (const Case& c : cases) {
        CTestWnd wnd;
        wnd.m_nClassStyle = c.nClassStyle;
        ASSERT_TRUE(wnd.Create(m_pView, CRect(0, 0, 50, 50), 7));
        pt::SendClick(&wnd, 10, 10, true);
        EXPECT_EQ(wnd.Count(WM_LBUTTONDOWN), c.nDowns);
        EXPECT_EQ(wnd.Count(WM_LBUTTONUP), 2);
        // Not handled by the window: it goes to the default processing.
        int nDbl = 0;
        for (UINT m : wnd.m_defaults)
            nDbl += m == WM_LBUTTONDBLCLK;
        EXPECT_EQ(nDbl, c.nDoubleClicks);
        wnd.DestroyWindow();
    }
}

TEST_F(DispatchTest, InvalidateOnlyRequestsAPaintThatComesWithAnEraseFirst) {
    m_pView->Invalidate();
    EXPECT_EQ(m_pView->Count(WM_PAINT), 0);
    pt::ProcessEvents(20);
    ASSERT_GE(m_pView->Count(WM_PAINT), 1);
    // The erase comes before the paint and gets a context.
    const auto& log = m_pView->m_log;
    ASSERT_EQ(log.front().message, UINT(WM_ERASEBKGND));
    EXPECT_NE(log.front().wParam, 0u);
    EXPECT_EQ(log[1].message, UINT(WM_PAINT));

    // A pending request is painted at once by UpdateWindow.
    m_pView->m_log.clear();
    m_pView->Invalidate();
    m_pView->UpdateWindow();
    EXPECT_GE(m_pView->Count(WM_PAINT), 1);
}

TEST_F(DispatchTest, PaintOfTheViewShowsInsideTheSunkenEdge) {
    m_pView->UpdateWindow();
    const platform::res::Image image = pt::GrabWindow(m_pView);
    CRect rcView;
    m_pView->GetClientRect(&rcView);
    ASSERT_EQ(image.width, rcView.Width() + 4);
    const auto pixel = [&](int x, int y) {
        const std::uint32_t p =
            image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
        return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
    };
    EXPECT_EQ(pixel(2, 2), PAINT_COLOUR);
    EXPECT_EQ(pixel(image.width - 3, image.height - 3), PAINT_COLOUR);
    EXPECT_NE(pixel(0, 0), PAINT_COLOUR);
}

TEST_F(DispatchTest, DefaultPassesTheMessageBeingHandledEvenAfterANestedSend) {
    m_pView->m_bNestOnKey = true;
    pt::SendKey(m_pView, VK_UP);
    // The nested WM_TIMER reached the default first, then the key itself
    // (the key's release follows).
    ASSERT_EQ(m_pView->m_defaults.size(), 3u);
    EXPECT_EQ(m_pView->m_defaults[2], UINT(WM_KEYUP));
    EXPECT_EQ(m_pView->m_defaults[0], UINT(WM_TIMER));
    EXPECT_EQ(m_pView->m_defaults[1], UINT(WM_KEYDOWN));
}

TEST_F(DispatchTest, CreationFailsWhenCreateReturnsMinusOne) {
    CTestWnd wnd;
    wnd.m_nCreateResult = -1;
    EXPECT_FALSE(wnd.Create(m_pView, CRect(0, 0, 10, 10)));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.Count(WM_DESTROY), 1);
    EXPECT_EQ(m_pView->GetDlgItem(1), nullptr);
}

TEST_F(DispatchTest, AWindowWithoutItsWindowIgnoresTimersAndRepaints) {
    CTestWnd wnd;
    EXPECT_EQ(wnd.SetTimer(1, 20), 0u);
    EXPECT_FALSE(wnd.KillTimer(1));
    wnd.InvalidateRect(nullptr);
    wnd.UpdateWindow();
    CRect rc(1, 2, 3, 4);
    wnd.GetClientRect(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 0, 0));
    EXPECT_FALSE(wnd.PostMessage(WM_TIMER, 1));
    EXPECT_TRUE(wnd.m_log.empty());
}

TEST_F(DispatchTest, ActivatingTheFrameGivesTheViewTheFocus) {
    m_pFrame->SendMessage(WM_SETFOCUS);
    pt::ProcessEvents(10);
    EXPECT_EQ(CWnd::GetFocus(), m_pView);
}

// The frame hears of both changes; its pane is not laid out while minimised.
TEST_F(DispatchTest, MinimiseReportsAZeroSizeAndRestoreTheFullSizeAgain) {
    CRect rcBefore;
    m_pView->GetClientRect(&rcBefore);
    CRect rcFrameClient;
    m_pFrame->GetClientRect(&rcFrameClient);
    m_pFrame->m_wndView.m_log.clear();
    CTestWnd& view = m_pFrame->m_wndView;
    m_pFrame->m_sizes.clear();
    m_pFrame->ShowWindow(SW_MINIMIZE);
    pt::ProcessEvents(10);
    ASSERT_FALSE(m_pFrame->m_sizes.empty());
    EXPECT_EQ(m_pFrame->m_sizes.back().wParam, WPARAM(SIZE_MINIMIZED));
    EXPECT_EQ(m_pFrame->m_sizes.back().lParam, MAKELPARAM(0, 0));
    m_pFrame->ShowWindow(SW_RESTORE);
    pt::ProcessEvents(10);
    EXPECT_EQ(m_pFrame->m_sizes.back().wParam, WPARAM(SIZE_RESTORED));
    EXPECT_EQ(m_pFrame->m_sizes.back().lParam,
              MAKELPARAM(WORD(rcFrameClient.Width()), WORD(rcFrameClient.Height())));
    CRect rcAfter;
    view.GetClientRect(&rcAfter);
    EXPECT_EQ(rcAfter, rcBefore);
    // The pane keeps its size while the frame is minimised.
    for (const Msg& m : view.Only(WM_SIZE))
        EXPECT_EQ(m.lParam, MAKELPARAM(WORD(rcBefore.Width()), WORD(rcBefore.Height())));
}

// Texts cross to the window system and back whole, whatever their script:
// Cyrillic, CJK and a character beyond 16 bits. On Windows the system's own
// reading of a text must agree too, since a round trip through a narrow code
// page gives back the bytes it was given.
TEST_F(DispatchTest, WindowTextsKeepEveryCharacter) {
    const std::string name = u8"Игра 游戏 🧩";
    const std::string title = name + u8" — Редактор";
    CTestWnd child;
    ASSERT_TRUE(child.CWnd::Create(nullptr, name.c_str(), WS_CHILD | WS_VISIBLE,
                                   CRect(0, 0, 10, 10), m_pView, 9));
    EXPECT_EQ(child.m_createName, name) << "the name OnCreate was given";
    m_pFrame->SetWindowText(title.c_str());
    const struct {
        CWnd* pWnd;
        std::string text;
        const wchar_t* shown;
    } cases[] = {
        {&child, name, L"Игра 游戏 🧩"},
        {m_pFrame, title, L"Игра 游戏 🧩 — Редактор"},
    };
    for (const auto& c : cases) {
        char buffer[128];
        EXPECT_EQ(c.pWnd->GetWindowText(buffer, int(sizeof buffer)), int(c.text.size()));
        EXPECT_EQ(buffer, c.text);
        // A short buffer gets what fits and its terminator.
        char small[6];
        EXPECT_EQ(c.pWnd->GetWindowText(small, int(sizeof small)), 5);
        EXPECT_EQ(std::string(small), c.text.substr(0, 5));
#ifdef _WIN32
        wchar_t shown[64] = L"";
        ::GetWindowTextW(c.pWnd->m_hWnd, shown, 64);
        EXPECT_EQ(std::wstring(shown), c.shown);
#else
        (void)c.shown;
#endif
    }
}
