// The editor's window: however small it is asked to be, it keeps room for
// the board with its status line and for the panel's widest row.
#include "editor_fixture.h"

#include "platform/testing.h"

namespace pt = platform::testing;

namespace edittest {
namespace {

class WindowTest : public CEditorTest {
protected:
    void SetUp() override {
        CEditorTest::SetUp();
        Start();
    }
};

TEST_F(WindowTest, TheFrameStopsAtTheSizeTheBoardAndThePanelNeed) {
    struct Case {
        int cx, cy;
        bool bNarrow, bLow; // asked for less width, less height than the minimum
    } cases[] = {
        {100, 100, true, true},
        {100, 600, true, false},
        {900, 120, false, true},
    };
    for (const Case& c : cases) {
        Frame().SetWindowPos(nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER);
        pt::ProcessEvents();
        CRect rcWindow, rcView;
        Frame().GetWindowRect(&rcWindow);
        View().GetClientRect(&rcView);
        const std::string what = std::to_string(c.cx) + " x " + std::to_string(c.cy);
        // The whole board, its status line, and a full row of arrows.
        EXPECT_GE(rcView.Width(), ArrowX(ARROWS_PER_ROW - 1) + ARROW_SIZE) << what;
        EXPECT_GE(rcView.Height(), BOARD_SIZE * TILE_SIZE + LINE_HEIGHT) << what;
        // No more than that where less was asked for; as asked otherwise.
        if (c.bNarrow)
            EXPECT_EQ(rcView.Width(), VIEW_MIN_WIDTH) << what;
        else
            EXPECT_EQ(rcWindow.Width(), c.cx) << what;
        if (c.bLow)
            EXPECT_EQ(rcView.Height(), VIEW_MIN_HEIGHT) << what;
        else
            EXPECT_EQ(rcWindow.Height(), c.cy) << what;
    }
}

} // namespace
} // namespace edittest
