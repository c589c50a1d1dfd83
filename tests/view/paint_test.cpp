// Drawing, read back from the view's off-screen surface after a real paint:
// the buttons and their highlights, tiles at their pixel positions, the won
// message, and no drawing object left behind by paints and size changes.
#include "view_fixture.h"

#include "platform/testing.h"
#include "res/resource.h"

// Under Node the browser build has no canvas to draw text with; the page's
// own test reads the texts in Chromium.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_TEXT() GTEST_SKIP() << "no text without the page's canvas"
#else
#define SKIP_WITHOUT_TEXT() (void)0
#endif

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 128, 255);
constexpr COLORREF kPink = RGB(255, 0, 128);

const Rows kTileLevel = WallsWith({{1, "9aa9999999"}, {3, "90c00000x9"}, {5, "9b99999999"}});

class PaintTest : public ViewTest {
protected:
    CGameView& StartShown(bool bPaint = true) {
        Start();
        View().GetParent()->ShowWindow(SW_SHOW);
        if (bPaint)
            Paint();
        return View();
    }

    // Paints through the toolkit's paint events, as the desktop would.
    void Paint() { platform::testing::GrabWindow(&View()); }

    void Resize(int cx, int cy) {
        View().SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
    }

    COLORREF Pixel(int x, int y) { return View().m_dcMem.GetPixel(x, y); }

    int CountColour(const CRect& rc, COLORREF colour) {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += Pixel(x, y) == colour;
        return n;
    }

    int CountNotBlack(const CRect& rc) {
        return rc.Width() * rc.Height() - CountColour(rc, kBlack);
    }

    // The number of pixels at (x, y) on the surface that differ from the
    // bitmap resource nID.
    int DiffersFromBitmap(int x, int y, UINT nID) {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.LoadBitmap(nID));
        BITMAP bm{};
        bitmap.GetBitmap(&bm);
        CDC dc;
        dc.CreateCompatibleDC(&View().m_dcMem);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        int n = 0;
        for (int by = 0; by < bm.bmHeight; ++by)
            for (int bx = 0; bx < bm.bmWidth; ++bx)
                n += Pixel(x + bx, y + by) != dc.GetPixel(bx, by);
        dc.SelectObject(pOld);
        dc.DeleteDC();
        return bm.bmWidth > 0 ? n : -1;
    }
};

struct Button {
    const char* name;
    bool CGameView::*pFlag;
    CRect CGameView::*pRect;
    UINT nNormal, nPressed;
};

const Button kButtons[] = {
    {"left", &CGameView::m_bLeftPressed, &CGameView::m_rcLeft, IDB_LEFT, IDB_LEFT_PRESSED},
    {"right", &CGameView::m_bRightPressed, &CGameView::m_rcRight, IDB_RIGHT, IDB_RIGHT_PRESSED},
    {"up", &CGameView::m_bUpPressed, &CGameView::m_rcUp, IDB_UP, IDB_UP_PRESSED},
    {"down", &CGameView::m_bDownPressed, &CGameView::m_rcDown, IDB_DOWN, IDB_DOWN_PRESSED},
    {"restart", &CGameView::m_bRestartPressed, &CGameView::m_rcRestart, IDB_RESTART,
     IDB_RESTART_PRESSED},
};

// Each highlight in turn (and none): exactly that button turns pink.
TEST_F(PaintTest, PressedButtonIsPinkAndTheOthersBlue) {
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    for (int pressed = -1; pressed < 5; ++pressed) {
        for (int i = 0; i < 5; ++i)
            View().*kButtons[i].pFlag = i == pressed;
        Paint();
        for (int i = 0; i < 5; ++i) {
            const Button& b = kButtons[i];
            SCOPED_TRACE(::testing::Message() << b.name << (i == pressed ? " pressed" : ""));
            const CRect& rc = View().*b.pRect;
            const CRect image(rc.left, rc.top, rc.left + (i == 4 ? 128 : 32), rc.top + 32);
            EXPECT_EQ(DiffersFromBitmap(rc.left, rc.top, i == pressed ? b.nPressed : b.nNormal), 0);
            EXPECT_GT(CountColour(image, i == pressed ? kPink : kBlue), 0);
            EXPECT_EQ(CountColour(image, i == pressed ? kBlue : kPink), 0);
        }
    }
}

TEST_F(PaintTest, TilesAreDrawnWhereTheirPixelPositionSays) {
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    EXPECT_EQ(DiffersFromBitmap(2 * TILE_SIZE, 3 * TILE_SIZE, IDB_TILE_BLUE), 0);
    EXPECT_EQ(DiffersFromBitmap(1 * TILE_SIZE, 5 * TILE_SIZE, IDB_TILE_PINK), 0);
    EXPECT_EQ(DiffersFromBitmap(8 * TILE_SIZE, 3 * TILE_SIZE, IDB_TILE_STONE), 0);
    EXPECT_EQ(DiffersFromBitmap(0, 0, IDB_TILE_WALL), 0);
    EXPECT_EQ(CountNotBlack(CRect(32, 96, 64, 128)), 0) << "an empty tile is not drawn";

    // Between two cells after the first tick, covering parts of both.
    Key(VK_RIGHT);
    Tick();
    Paint();
    EXPECT_EQ(DiffersFromBitmap(2 * TILE_SIZE + SETTLE_STEP, 3 * TILE_SIZE, IDB_TILE_BLUE), 0);
}

TEST_F(PaintTest, ClearedTilesLeaveBlack) {
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    EXPECT_EQ(DiffersFromBitmap(1 * TILE_SIZE, 1 * TILE_SIZE, IDB_TILE_GREEN), 0);
    Key(VK_UP);
    Tick();
    ASSERT_EQ(BoardRows(View().m_board)[1], "9009999999");
    Paint();
    EXPECT_EQ(CountNotBlack(CRect(32, 32, 96, 64)), 0);
}

TEST_F(PaintTest, WonMessageOnlyWhileWon) {
    SKIP_WITHOUT_TEXT();
    // Inside the client area, which the sunken edge makes 491 pixels wide.
    const CRect message(330, 120, 490, 140);
    const CRect levelText(375, 30, 490, 50);
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    EXPECT_GT(CountColour(levelText, RGB(255, 255, 255)), 0);
    EXPECT_EQ(CountNotBlack(message), 0);

    RemoveLevel(1);
    Command(ID_GAME_RESTART);
    ASSERT_TRUE(View().m_bWon);
    Paint();
    EXPECT_GT(CountColour(message, RGB(255, 255, 255)), 0);
    EXPECT_GT(CountColour(levelText, RGB(255, 255, 255)), 0);
}

TEST_F(PaintTest, PicturePaintsOnlyTheTopLeftOfALargerWindow) {
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    Resize(900, 700);
    Paint();
    EXPECT_EQ(CountNotBlack(CRect(500, 0, 880, 680)), 0);
    EXPECT_EQ(CountNotBlack(CRect(0, 330, 500, 680)), 0);
    EXPECT_EQ(DiffersFromBitmap(0, 0, IDB_TILE_WALL), 0);
}

TEST_F(PaintTest, PaintsAndSizeChangesLeaveNoDrawingObjectBehind) {
    WriteLevel(1, kTileLevel, 3);
    // Counted before the first paint: a font left selected in the surface
    // would stay alive after it.
    StartShown(false);
    ASSERT_NE(View().m_dcMem.GetSafeHdc(), nullptr) << "the surface exists from WM_SIZE on";
    const int before = platform::LiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i) {
        View().m_bWon = i % 2 == 0; // the won message has a font of its own
        Paint();
    }
    EXPECT_EQ(platform::LiveGdiObjectCount(), before);

    const std::pair<int, int> sizes[] = {{0, 0}, {100, 40}, {900, 700}, {0, 300}, {495, 371}};
    for (int round = 0; round < 40; ++round) {
        for (auto [cx, cy] : sizes) {
            Resize(cx, cy);
            Paint();
        }
    }
    EXPECT_EQ(platform::LiveGdiObjectCount(), before);
}

// Minimised and restored: the surface is recreated at full size.
TEST_F(PaintTest, ZeroSizedClientAreaKeepsAValidSurface) {
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    Resize(0, 0);
    Paint();
    EXPECT_NE(View().m_dcMem.GetSafeHdc(), nullptr);
    Resize(495, 371);
    Paint();
    EXPECT_EQ(DiffersFromBitmap(350, 190, IDB_LEFT), 0);
}

TEST_F(PaintTest, TheWindowShowsTheSurface) {
    WriteLevel(1, kTileLevel, 3);
    StartShown();
    View().m_bUpPressed = true;
    const platform::res::Image shot = platform::testing::GrabWindow(&View());
    ASSERT_GT(shot.width, 400);
    // The grab may include the sunken edge; find the surface's offset by the
    // board's top-left wall.
    const CRect client = [&] {
        CRect rc;
        View().GetClientRect(&rc);
        return rc;
    }();
    const int dx = (shot.width - client.Width()) / 2;
    const int dy = (shot.height - client.Height()) / 2;
    int differing = 0;
    for (int y = 0; y < client.Height(); y += 3) {
        for (int x = 0; x < client.Width(); x += 3) {
            const std::uint32_t px = shot.pixels[(y + dy) * shot.width + (x + dx)];
            differing += RGB(BYTE(px >> 16), BYTE(px >> 8), BYTE(px)) != Pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(DiffersFromBitmap(385, 155, IDB_UP_PRESSED), 0);
}

struct ShownText {
    int x, y;
    int nPointSize; // in tenths of a point
    const char* text;
};

// The texts against the same texts drawn alone on a surface of their own,
// with the face and sizes they are meant to have: a wrong wording, place or
// size shows as differing pixels. The area right of the board and above the
// buttons holds the texts and nothing else.
TEST_F(PaintTest, TextsShowTheGameAtTheirPlacesAndSizes) {
    SKIP_WITHOUT_TEXT();
    WriteLevel(1, kTileLevel, 3);
    StartShown(false);
    View().m_nLevel = 0;
    View().m_nPar = -3;
    View().m_nMoves = 12;
    View().m_nScore = -25;
    View().m_bWon = true;
    Paint();

    const ShownText kTexts[] = {
        {375, 30, 140, "Level 0"},
        {375, 52, 100, "(Par -3)"},
        {375, 80, 100, "Moves: 12"},
        {375, 100, 100, "Score: -25"},
        {330, 120, 90, "Congratulations! You won!"},
    };
    CRect rcClient;
    View().GetClientRect(&rcClient);
    const CRect rcTexts(TILE_SIZE * BOARD_SIZE, 0, rcClient.right, View().m_rcUp.top);
    CDC dc;
    dc.CreateCompatibleDC(&View().m_dcMem);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&View().m_dcMem, rcTexts.right, rcTexts.bottom);
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    dc.FillSolidRect(rcTexts, kBlack);
    dc.SetBkColor(kBlack);
    dc.SetTextColor(RGB(255, 255, 255));
    for (const ShownText& t : kTexts) {
        CFont font;
        font.CreatePointFont(t.nPointSize, "SansSerif", &dc);
        CFont* pOldFont = dc.SelectObject(&font);
        dc.TextOut(t.x, t.y, std::string(t.text));
        dc.SelectObject(pOldFont);
    }

    int differing = 0;
    int white = 0;
    for (int y = rcTexts.top; y < rcTexts.bottom; ++y)
        for (int x = rcTexts.left; x < rcTexts.right; ++x) {
            differing += Pixel(x, y) != dc.GetPixel(x, y);
            white += dc.GetPixel(x, y) == RGB(255, 255, 255);
        }
    EXPECT_GT(white, 100) << "the texts drawn for comparison";
    EXPECT_EQ(differing, 0);
    dc.SelectObject(pOldBitmap);
}

// What asks for a repaint: every settle tick, the button release, a level
// loaded, and Restart even when the load fails; a level that fails to load
// asks for none. Without a request the screen would keep the old picture.
enum class RepaintAct { Tick, Release, Restart, RestartOnVanishedFile, Previous, NextOntoVanished };

struct RepaintCase {
    const char* name;
    RepaintAct act;
    int requests;
};

void PrintTo(const RepaintCase& c, std::ostream* os) {
    *os << c.name;
}

const RepaintCase kRepaintCases[] = {
    {"Tick", RepaintAct::Tick, 1},
    {"Release", RepaintAct::Release, 1},
    {"RestartLoadsAndRepaints", RepaintAct::Restart, 2},
    {"RestartOnVanishedFile", RepaintAct::RestartOnVanishedFile, 1},
    {"PreviousLoads", RepaintAct::Previous, 1},
    {"NextOntoVanishedFile", RepaintAct::NextOntoVanished, 0},
};

class RepaintRequests : public PaintTest, public ::testing::WithParamInterface<RepaintCase> {
protected:
    int Requests() { return platform::testing::RepaintRequests(&View()); }
};

TEST_P(RepaintRequests, FollowWhatChangesOnScreen) {
    const RepaintCase& c = GetParam();
    for (int level = 1; level <= 3; ++level)
        WriteLevel(level, kTileLevel, 3);
    WriteProgress(2, 3, 0);
    StartShown();
    if (c.act == RepaintAct::Tick)
        Key(VK_RIGHT);
    if (c.act == RepaintAct::RestartOnVanishedFile)
        RemoveLevel(2);
    if (c.act == RepaintAct::NextOntoVanished)
        RemoveLevel(3);

    const int before = Requests();
    switch (c.act) {
    case RepaintAct::Tick:
        Tick();
        break;
    case RepaintAct::Release:
        Release();
        break;
    case RepaintAct::Restart:
    case RepaintAct::RestartOnVanishedFile:
        Command(ID_GAME_RESTART);
        break;
    case RepaintAct::Previous:
        Command(ID_LEVEL_PREVIOUS);
        break;
    case RepaintAct::NextOntoVanished:
        Command(ID_LEVEL_NEXT);
        break;
    }
    EXPECT_EQ(Requests() - before, c.requests);
}

INSTANTIATE_TEST_SUITE_P(View, RepaintRequests, ::testing::ValuesIn(kRepaintCases), CaseName());

} // namespace
