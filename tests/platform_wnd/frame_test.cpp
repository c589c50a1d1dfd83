// Frames: title, menu, command routing, layout, and every way of closing
// ending in exactly one WM_DESTROY for the frame and its view.
#include "wnd_fixture.h"

using namespace wnd_test;
namespace pt = platform::testing;

namespace {

class FrameTest : public WndTest {
protected:
    void TearDown() override {
        // The frame object is deleted along with its window, so m_pFrame may dangle here. The
        // deletion count lives in the trace, outside the object, and tells whether the frame is
        // still there to be destroyed.
        if (m_pFrame && TheTrace().nFramesDeleted == 0)
            m_pFrame->DestroyWindow();
        // Comes after the frame is closed, because the base class then runs the events that
        // closing has left behind.
        WndTest::TearDown();
    }
    CTestFrame* m_pFrame = nullptr;
};

// The expected trace after a close: a parent gets WM_DESTROY before its children, and
// CTestFrame::OnDestroy records itself before calling the base class.
std::vector<std::string> FrameThenView() {
    return {"frame", "view"};
}

} // namespace

TEST_F(FrameTest, TitleAndMenuComeFromTheResources) {
    CTestApp app;
    m_pFrame = MakeFrame();
    char title[64];
    m_pFrame->GetWindowText(title, sizeof title);
    EXPECT_STREQ(title, "Test Frame");
    const std::vector<pt::MenuEntry> entries = pt::MenuEntries(m_pFrame);
    struct Expected {
        const char* popup;
        const char* text;
        UINT nID;
        bool bEnabled;
    } expected[] = {
        {"&File", "&Frame Command", ID_TEST_FRAME_CMD, true},
        {"&File", "&View Command      V", ID_TEST_VIEW_CMD, true},
        {"&File", "&App Command", ID_TEST_APP_CMD, true},
        {"&File", "E&xit", ID_APP_EXIT, true},
        // No handler anywhere on the route: greyed.
        {"&Other", "&Nobody", ID_TEST_NOBODY, false},
    };
    // Asserted rather than expected, since the loop below uses positions in entries to index the
    // fixed array.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].popup, expected[i].popup);
        EXPECT_EQ(entries[i].text, expected[i].text);
        EXPECT_EQ(entries[i].nID, expected[i].nID);
        EXPECT_EQ(entries[i].bEnabled, expected[i].bEnabled) << entries[i].text;
    }
}

TEST_F(FrameTest, AnItemWithoutAnApplicationIsGreyedAndAHandlerAnywhereEnablesIt) {
    // Without an application object the application's command has no handler.
    m_pFrame = MakeFrame();
    // Counts the matches, so that the test cannot pass merely because the two items are absent
    // from the menu.
    int nFound = 0;
    for (const pt::MenuEntry& e : pt::MenuEntries(m_pFrame)) {
        if (e.nID == ID_TEST_APP_CMD || e.nID == ID_APP_EXIT) {
            ++nFound;
            EXPECT_FALSE(e.bEnabled) << e.text;
        }
    }
    EXPECT_EQ(nFound, 2);
}

TEST_F(FrameTest, CommandsGoToTheViewFirstThenTheFrameThenTheApplication) {
    // Has to exist before MakeFrame, which looks the application up and makes the frame its main
    // window.
    CTestApp app;
    m_pFrame = MakeFrame();
    struct Case {
        bool bViewFirst;
        UINT nID;
        // What the handler writes to the trace. The view and the frame both handle
        // ID_TEST_VIEW_CMD, so the frame's handler adds 1000 to show which of them ran.
        UINT handledAs;
    } cases[] = {
        {true, ID_TEST_VIEW_CMD, ID_TEST_VIEW_CMD},
        {false, ID_TEST_VIEW_CMD, ID_TEST_VIEW_CMD + 1000}, // the frame's own handler
        {true, ID_TEST_FRAME_CMD, ID_TEST_FRAME_CMD},
        {true, ID_TEST_APP_CMD, ID_TEST_APP_CMD},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a size of one proves that exactly one handler ran and the
        // command went no further.
        TheTrace().commands.clear();
        m_pFrame->m_bViewFirst = c.bViewFirst;
        ASSERT_TRUE(pt::ChooseMenuItem(m_pFrame, c.nID));
        ASSERT_EQ(TheTrace().commands.size(), 1u);
        EXPECT_EQ(TheTrace().commands[0], c.handledAs);
    }
    TheTrace().commands.clear();
    // The menu item is greyed, so the command is sent straight to the frame; with no handler on
    // the route it must leave no trace.
    EXPECT_EQ(m_pFrame->SendMessage(WM_COMMAND, ID_TEST_NOBODY), 0);
    EXPECT_TRUE(TheTrace().commands.empty());
}

// A key of the frame's table, with exactly its modifiers, is a command on the
// frame's route instead of a key; any other key reaches the window it was
// pressed in.
TEST_F(FrameTest, AcceleratorKeysBecomeCommandsOfTheFrame) {
    CTestApp app;
    m_pFrame = MakeFrame();
    // VK_F1 is 0x70, which makes this 0x76, also the character code of a small v. A virtual key
    // must not match a character entry just because the numbers agree.
    constexpr UINT F7_KEY = VK_F1 + 6;
    struct Case {
        UINT vk;
        bool ctrl;
        UINT command; // 0: the key reaches the view
    } cases[] = {
        {'F', true, ID_TEST_FRAME_CMD},
        {VK_F5, false, ID_TEST_APP_CMD},
        {'F', false, 0},    // without the Ctrl of its entry
        {VK_F5, true, 0},   // with a Ctrl its entry lacks
        {F7_KEY, false, 0}, // the code of a character entry
    };
    CTestWnd& view = m_pFrame->m_wndView;
    for (const Case& c : cases) {
        TheTrace().commands.clear();
        view.m_log.clear();
        pt::SendKey(&view, c.vk, "", false, false, c.ctrl);
        // A command of 0 gives an empty list, and the view must then see one WM_KEYDOWN. Otherwise
        // the list holds the one id and the view sees no key at all.
        const std::vector<UINT> commands =
            c.command ? std::vector<UINT>{c.command} : std::vector<UINT>{};
        EXPECT_EQ(TheTrace().commands, commands) << c.vk << (c.ctrl ? " with Ctrl" : "");
        EXPECT_EQ(view.Count(WM_KEYDOWN), c.command ? 0 : 1)
            << c.vk << (c.ctrl ? " with Ctrl" : "");
    }
}

// An item's state is asked along the command route before its pop-up shows:
// the first update handler on the route decides, over whether the command
// has a handler; a greyed item's accelerator runs nothing.
TEST_F(FrameTest, UpdateHandlersOnTheCommandRouteEnableItems) {
    CTestApp app;
    m_pFrame = MakeFrame();
    // In the third case the view would say FALSE but is skipped. The frame has a handler for that
    // command and no update handler, so the item stays enabled. In the fifth case nothing handles
    // ID_TEST_NOBODY, yet the application's update handler alone enables it.
    struct Case {
        const char* what;
        bool bViewFirst;
        BOOL bViewSays, bFrameSays, bAppSays;
        UINT nID;
        bool bEnabled;
    } cases[] = {
        {"the view's handler", true, FALSE, TRUE, FALSE, ID_TEST_VIEW_CMD, false},
        {"the view's handler", true, TRUE, TRUE, FALSE, ID_TEST_VIEW_CMD, true},
        {"the view not asked", false, FALSE, TRUE, FALSE, ID_TEST_VIEW_CMD, true},
        {"the frame's handler", true, TRUE, FALSE, FALSE, ID_TEST_FRAME_CMD, false},
        {"the application's handler", true, TRUE, TRUE, TRUE, ID_TEST_NOBODY, true},
        {"the application's handler", true, TRUE, TRUE, FALSE, ID_TEST_NOBODY, false},
    };
    for (const Case& c : cases) {
        m_pFrame->m_bViewFirst = c.bViewFirst;
        m_pFrame->m_wndView.m_bViewCommandEnabled = c.bViewSays;
        m_pFrame->m_bFrameCommandEnabled = c.bFrameSays;
        app.m_bNobodyEnabled = c.bAppSays;
        bool bFound = false;
        // The entries are fetched again for each case, after the flags are set, because an item's
        // state is worked out from the update handlers at that time.
        for (const pt::MenuEntry& e : pt::MenuEntries(m_pFrame)) {
            if (e.nID == c.nID) {
                bFound = true;
                EXPECT_EQ(e.bEnabled, c.bEnabled) << c.what << ", item " << e.text;
            }
        }
        EXPECT_TRUE(bFound) << c.nID;
    }

    m_pFrame->m_bViewFirst = true;
    m_pFrame->m_bFrameCommandEnabled = FALSE;
    TheTrace().commands.clear();
    pt::SendKey(&m_pFrame->m_wndView, 'F', "", false, false, true);
    EXPECT_TRUE(TheTrace().commands.empty());
    m_pFrame->m_bFrameCommandEnabled = TRUE;
    // The same key works once the item is enabled, which shows that the empty trace above came
    // from the greyed state and not from a key without an entry.
    pt::SendKey(&m_pFrame->m_wndView, 'F', "", false, false, true);
    EXPECT_EQ(TheTrace().commands, std::vector<UINT>{ID_TEST_FRAME_CMD});
}

TEST_F(FrameTest, AskingForAHandlerRunsNothing) {
    CTestApp app;
    m_pFrame = MakeFrame();
    // With a handler info passed in, OnCmdMsg fills in the target that would handle the command
    // instead of calling it. Code 0 asks about the command itself.
    AFX_CMDHANDLERINFO info{nullptr};
    EXPECT_TRUE(m_pFrame->OnCmdMsg(ID_TEST_VIEW_CMD, 0, nullptr, &info));
    EXPECT_EQ(info.pTarget, &m_pFrame->m_wndView);
    EXPECT_TRUE(m_pFrame->OnCmdMsg(ID_TEST_APP_CMD, 0, nullptr, &info));
    EXPECT_EQ(info.pTarget, &app);
    // The application has an update handler for this id, but that is found under another code and
    // does not count as a command handler.
    EXPECT_FALSE(m_pFrame->OnCmdMsg(ID_TEST_NOBODY, 0, nullptr, &info));
    EXPECT_TRUE(TheTrace().commands.empty());
}

TEST_F(FrameTest, ResizingTheFrameLaysOutItsPane) {
    m_pFrame = MakeFrame();
    m_pFrame->SetWindowPos(nullptr, 0, 0, 600, 500, SWP_NOMOVE);
    CRect rcFrame, rcView;
    m_pFrame->GetClientRect(&rcFrame);
    m_pFrame->m_wndView.GetClientRect(&rcView);
    // The frame's own border takes its share of the 600 pixels where the
    // window system draws it.
    EXPECT_GT(rcFrame.Width(), 560);
    EXPECT_LE(rcFrame.Width(), 600);
    // The view has a client edge of 2 pixels on each side, so a frame client area 600 wide leaves
    // 596 for the view's own.
    EXPECT_EQ(rcView.Width(), rcFrame.Width() - 4);
    EXPECT_EQ(rcView.Height(), rcFrame.Height() - 4);
    // Creation and the first layout have logged sizes too, so only the last one has to match the
    // final client area.
    const std::vector<Msg> sizes = m_pFrame->m_wndView.Only(WM_SIZE);
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(WORD(rcView.Width()), WORD(rcView.Height())));
}

TEST_F(FrameTest, EachWayOfClosingDestroysFrameThenViewOnce) {
    enum class Way { CloseBox, ExitItem, CloseMessage, DestroyWindow };
    for (Way way : {Way::CloseBox, Way::ExitItem, Way::CloseMessage, Way::DestroyWindow}) {
        // Each round makes a new frame, and the counts below are for that frame alone.
        TheTrace() = Trace{};
        CTestApp app;
        m_pFrame = MakeFrame();
        app.m_pMainWnd = m_pFrame;
        switch (way) {
        case Way::CloseBox:
            pt::SendClose(m_pFrame);
            break;
        case Way::ExitItem:
            ASSERT_TRUE(pt::ChooseMenuItem(m_pFrame, ID_APP_EXIT));
            break;
        case Way::CloseMessage:
            m_pFrame->PostMessage(WM_CLOSE);
            break;
        case Way::DestroyWindow:
            m_pFrame->DestroyWindow();
            break;
        }
        // Needed for the posted WM_CLOSE, which does nothing until events run. For the other ways
        // it gives a second WM_DESTROY the chance to show up in the trace.
        pt::ProcessEvents(10);
        EXPECT_EQ(TheTrace().destroyed, FrameThenView()) << int(way);
        EXPECT_EQ(TheTrace().nFramesDeleted, 1) << int(way);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    }
    // The last round's frame has been deleted, so TearDown must not be left with its address.
    m_pFrame = nullptr;
}
