// The application: message boxes, start-up success and failure, and the
// message loop ending with the main window whatever closed it.
#include "wnd_fixture.h"

#include <csignal>

using namespace wnd_test;
namespace pt = platform::testing;

namespace {

// What one message box was asked to show, kept in the order the boxes came up.
struct Box {
    std::string text, caption;
    UINT type;
};

class AppTest : public WndTest {
protected:
    std::vector<Box> m_boxes;
    // Replaces real boxes with a handler that records each request and gives the same answer to
    // all of them. The handler holds this fixture's pointer, so it must not be called after the
    // test object is gone.
    void AnswerBoxes(int nAnswer) {
        pt::SetMessageBoxHandler([this, nAnswer](const char* text, const char* caption, UINT type) {
            m_boxes.push_back({text, caption, type});
            return nAnswer;
        });
    }
};

} // namespace

TEST_F(AppTest, MessageBoxesTakeTheAppNameAndTheAnswerOfTheHandler) {
    CTestApp app;
    AnswerBoxes(IDNO);
    CTestFrame* pFrame = MakeFrame();
    // With a null caption the box takes the application's name, checked below.
    EXPECT_EQ(pFrame->MessageBox("Sure?", nullptr, MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox(IDS_TEST_PROMPT), IDNO);
    EXPECT_EQ(AfxMessageBox(9999, MB_OK | MB_ICONHAND), IDNO);
    ASSERT_EQ(m_boxes.size(), 3u);
    EXPECT_EQ(m_boxes[0].caption, "Wnd Test");
    EXPECT_EQ(m_boxes[0].type, UINT(MB_YESNO));
    // A box asking for no icon gets the exclamation mark; a missing string is empty.
    EXPECT_EQ(m_boxes[1].text, "Really?");
    EXPECT_EQ(m_boxes[1].type, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes[2].text, "");
    EXPECT_EQ(m_boxes[2].type, UINT(MB_OK | MB_ICONHAND));
    pFrame->DestroyWindow();
}

TEST_F(AppTest, FailedOleStartShowsOneEmptyBoxAndCreatesNoWindow) {
    CTestApp app;
    AnswerBoxes(IDOK);
    pt::SetOleInitFails(true);
    // The result is 0 here and also after a normal run in the next test, so the recorded box and
    // the empty trace are what show the failure.
    EXPECT_EQ(pt::RunInitInstance(), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "");
    EXPECT_EQ(m_boxes[0].caption, "Wnd Test");
    EXPECT_TRUE(TheTrace().destroyed.empty());
}

TEST_F(AppTest, TheLoopEndsWithTheMainWindowWhateverClosedIt) {
    enum class Way { Exit, Sigterm, Sigint, SessionEnd };
#ifdef __EMSCRIPTEN__
    // A page gets no signals: nothing can send one to it.
    const Way ways[] = {Way::Exit, Way::SessionEnd};
#else
    const Way ways[] = {Way::Exit, Way::Sigterm, Way::Sigint, Way::SessionEnd};
#endif
    for (Way way : ways) {
        // The trace is shared between passes; without this reset the second pass would count two
        // deleted frames.
        TheTrace() = Trace{};
        CTestApp app;
        bool bFired = false;
        app.m_afterShow = [way, &bFired](CTestFrame* pFrame) {
            pFrame->m_wndView.m_onTimer = [way, pFrame, &bFired](UINT_PTR) {
                // The timer repeats every 10 ms until its window goes, so the flag lets only the
                // first tick ask for the end.
                if (bFired)
                    return;
                bFired = true;
                switch (way) {
                case Way::Exit:
                    pt::ChooseMenuItem(pFrame, ID_APP_EXIT);
                    break;
                case Way::Sigterm:
                    // A signal left at its default action would end the whole test program here.
                    std::raise(SIGTERM);
                    break;
                case Way::Sigint:
                    std::raise(SIGINT);
                    break;
                case Way::SessionEnd:
                    pt::RequestQuit();
                    break;
                }
            };
            pFrame->m_wndView.SetTimer(1, 10);
        };
        EXPECT_EQ(pt::RunInitInstance(), 0) << int(way);
        // The parent hears of its destruction before its child does.
        EXPECT_EQ(TheTrace().destroyed, (std::vector<std::string>{"frame", "view"})) << int(way);
        EXPECT_EQ(TheTrace().nFramesDeleted, 1) << int(way);
        // The application object outlives the frame, so its pointer must not be left dangling.
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    }
}
