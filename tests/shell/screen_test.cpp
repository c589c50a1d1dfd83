// What the running program shows, read back from its window, and that
// painting and resizing leave no drawing object behind.
#include "shell_fixture.h"

#include "platform/gdi.h"
#include "platform/testing.h"

namespace pt = platform::testing;

namespace shelltest {
namespace {

class ScreenTest : public CShellTest {};

// The colour tests ask for a lead over the other channels, not an exact value, so that shaded
// tiles pass. 0x3CA03C is greenish: its green is 160, its red and blue 60.
bool IsGreenish(std::uint32_t c) {
    return Green(c) > 100 && Green(c) > Red(c) + 40 && Green(c) > Blue(c) + 40;
}
// Blue is not looked at, so a plain red would pass as well.
bool IsPinkish(std::uint32_t c) {
    return Red(c) > 150 && Red(c) > Green(c) + 60;
}
bool IsBluish(std::uint32_t c) {
    return Blue(c) > 120 && Blue(c) > Red(c) + 40 && Blue(c) > Green(c) + 40;
}
// Channels within 23 of each other count as grey. The lower limit on the brightest one keeps the
// black of empty cells out; white would pass.
bool IsGrey(std::uint32_t c) {
    const int hi = std::max({Red(c), Green(c), Blue(c)});
    const int lo = std::min({Red(c), Green(c), Blue(c)});
    return hi - lo < 24 && hi > 60;
}

// The client rectangle of column c, row r, with 32-pixel cells counted from 0. Cell(1, 4) is (32,
// 128) to (64, 160); Count leaves out the right and bottom edges, so neighbours share no pixel.
CRect Cell(int c, int r) {
    return CRect(32 * c, 32 * r, 32 * c + 32, 32 * r + 32);
}

struct Button {
    const char* name;
    CRect rc; // the image's extent
};

const Button kButtons[] = {
    {"left", CRect(350, 190, 382, 222)},    {"right", CRect(420, 190, 452, 222)},
    {"up", CRect(385, 155, 417, 187)},      {"down", CRect(385, 225, 417, 257)},
    {"restart", CRect(337, 270, 465, 302)},
};

// Where "Congratulations! You won!" is drawn, and nothing else.
const CRect kWonMessage(330, 120, 495, 140);
const CRect kLevelText(375, 30, 480, 50);

// Every button must show exactly one of the two exact colours: pink for the one named by pressed,
// blue for the others. With a null pressed, all must be blue.
void ExpectButtons(const CPicture& picture, const char* pressed) {
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.name);
        const bool bPressed = pressed && std::string(pressed) == b.name;
        const int nBlue = picture.Count(b.rc, IsButtonBlue);
        const int nPink = picture.Count(b.rc, IsButtonPink);
        EXPECT_EQ(nBlue > 0, !bPressed) << nBlue << " blue pixels";
        EXPECT_EQ(nPink > 0, bPressed) << nPink << " pink pixels";
    }
}

TEST_F(ScreenTest, ButtonsAreBlueAndThePressedOnePink) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    ExpectButtons(CPicture(&View()), nullptr);

    const struct {
        UINT vk;
        const char* button;
    } presses[] = {{VK_LEFT, "left"}, {VK_UP, "up"}, {VK_RIGHT, "right"}, {VK_DOWN, "down"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        pt::SendKey(&View(), press.vk);
        // The next paint, before any tick, shows the highlight.
        ExpectButtons(CPicture(&View()), press.button);
        // The highlight lasts until the settle cycle ends, so this wait is needed before all
        // buttons can be blue again.
        ASSERT_TRUE(Settle());
        ExpectButtons(CPicture(&View()), nullptr);
    }
}

TEST_F(ScreenTest, TilesShowTheirColoursAtTheirCells) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    const CPicture picture(&View());

    const struct {
        const char* what;
        int c, r;
        bool (*colour)(std::uint32_t);
    } cells[] = {
        {"green block", 1, 1, IsGreenish},
        {"pink block", 3, 3, IsPinkish},
        {"blue block", 5, 5, IsBluish},
        {"stone", 7, 7, IsGrey},
        {"wall", 0, 0, IsGrey},
        {"wall", 9, 5, IsGrey},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.what);
        const CRect rc = Cell(cell.c, cell.r);
        // Of a cell's 1024 pixels, more than 256 must have the expected colour, while each other
        // block colour must stay below 51. For stone and wall, all three block colours are held to
        // that lower limit.
        EXPECT_GT(picture.Count(rc, cell.colour), 32 * 32 / 4);
        for (auto* other : {IsGreenish, IsPinkish, IsBluish})
            if (other != cell.colour) {
                EXPECT_LT(picture.Count(rc, other), 32 * 32 / 20);
            }
    }
    EXPECT_EQ(picture.Count(Cell(2, 2), IsBlack), 32 * 32) << "an empty cell shows black";
}

TEST_F(ScreenTest, ClearedBlocksLeaveBlackAndTheWonMessageShowsOnlyWhenWon) {
    m_folder.WriteLevel(1, kTwoGreens, 3); // the only level
    Start();
    const CPicture before(&View());
    EXPECT_GT(before.Count(Cell(1, 4), IsGreenish), 32 * 32 / 4);
    EXPECT_GT(before.Count(Cell(3, 4), IsGreenish), 32 * 32 / 4);
    EXPECT_EQ(before.Count(kWonMessage, IsWhite), 0);
    EXPECT_GT(before.Count(kLevelText, IsWhite), 0);

    Press(VK_RIGHT);
    ASSERT_TRUE(View().m_bWon);

    const CPicture after(&View());
    // Columns 1 and 3 are where the blocks stood before the move. Every pixel of these cells must
    // be black, so a leftover edge of a tile fails the test.
    for (int c : {1, 3, 7, 8})
        EXPECT_EQ(after.Count(Cell(c, 4), IsBlack), 32 * 32) << "column " << c;
    EXPECT_GT(after.Count(kWonMessage, IsWhite), 0);
    EXPECT_GT(after.Count(kLevelText, IsWhite), 0);
    EXPECT_GT(after.Count(Cell(0, 0), IsGrey), 32 * 32 / 4) << "the walls stay";
}

TEST_F(ScreenTest, ManyPaintsLeaveTheDrawingObjectCountAsItWas) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    (void)CPicture(&View());
    // Counted after a first paint, so that whatever painting creates once and keeps is already
    // included.
    const int nBefore = platform::LiveGdiObjectCount();

    // Paints with tiles between cells, with a button pressed, and at rest.
    for (int round = 0; round < 10; ++round) {
        // Right and left alternate so that each round has a move to make; the m_nMoves check below
        // confirms that all ten keys counted.
        pt::SendKey(&View(), round % 2 ? VK_LEFT : VK_RIGHT);
        for (int i = 0; i < 100; ++i) {
            (void)CPicture(&View());
            // Lets the settle timer advance between pictures, so that the paints catch tiles at
            // different places.
            pt::ProcessEvents(2);
        }
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(View().m_nMoves, 10);
    (void)CPicture(&View());

    EXPECT_EQ(platform::LiveGdiObjectCount(), nBefore);
}

TEST_F(ScreenTest, SizeChangesLeaveTheDrawingObjectCountAsItWas) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    const int nBefore = platform::LiveGdiObjectCount();

    // Frame sizes both smaller and larger than the starting one, which is 495 x 371.
    const CSize sizes[] = {{200, 150}, {800, 600}, {495, 371}, {120, 60}, {640, 480}};
    for (int round = 0; round < 20; ++round) {
        for (const CSize& size : sizes) {
            Frame().SetWindowPos(nullptr, 75, 50, size.cx, size.cy, 0);
            pt::ProcessEvents();
            (void)CPicture(&View());
        }
        // Each minimize or maximize is followed by a restore, so the next round's resizing starts
        // from a normal window.
        for (int nShow : {SW_MINIMIZE, SW_RESTORE, SW_SHOWMAXIMIZED, SW_RESTORE}) {
            Frame().ShowWindow(nShow);
            pt::ProcessEvents();
            (void)CPicture(&View());
        }
    }
    // Back to the starting place and size, so that the count is compared under the same conditions
    // as nBefore.
    Frame().SetWindowPos(nullptr, 75, 50, 495, 371, 0);
    pt::ProcessEvents();

    EXPECT_EQ(platform::LiveGdiObjectCount(), nBefore);
    // The surface was made again at the full size: the whole picture shows.
    ExpectButtons(CPicture(&View()), nullptr);
    CRect rcFrameClient;
    Frame().GetClientRect(&rcFrameClient);
    CRect rcView;
    View().GetWindowRect(&rcView);
    // Only the extents are compared, because GetWindowRect answers in screen coordinates and
    // GetClientRect in client ones.
    EXPECT_EQ(rcView.Width(), rcFrameClient.Width());
    EXPECT_EQ(rcView.Height(), rcFrameClient.Height());
}

} // namespace
} // namespace shelltest
