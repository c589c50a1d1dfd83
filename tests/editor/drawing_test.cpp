// Drawing with the mouse and the keyboard, and Undo and Redo through the
// menu.
#include "editor_fixture.h"

#include "editor/res/edit_resource.h"
#include "platform/testing.h"
#include "res/resource.h"

#include <algorithm>

namespace pt = platform::testing;

namespace edittest {
namespace {

// The middle of cell (c, r) in the view's client coordinates.
CPoint CellPoint(int c, int r) {
    return CPoint(c * TILE_SIZE + TILE_SIZE / 2, r * TILE_SIZE + TILE_SIZE / 2);
}

class DrawingTest : public CEditorTest {
protected:
    void SetUp() override {
        CEditorTest::SetUp();
        Start();
    }
    void Mouse(UINT message, CPoint pt, UINT nFlags = 0) {
        pt::SendMouseEvent(&View(), message, pt.x, pt.y, nFlags);
    }
    void Key(UINT vk) { pt::SendKey(&View(), vk); }
};

TEST_F(DrawingTest, APaletteClickChoosesItsCode) {
    const int expected[] = {TILE_WALL, TILE_STONE, TILE_GREEN, TILE_PINK, TILE_BLUE, TILE_EMPTY};
    for (int i = 5; i >= 0; --i) {
        const CPoint pt(PANEL_LEFT + i * PALETTE_PITCH + 16, PALETTE_TOP + 16);
        Mouse(WM_LBUTTONDOWN, pt);
        Mouse(WM_LBUTTONUP, pt);
        EXPECT_EQ(View().m_nChosenKind, expected[i]) << "palette entry " << i;
    }
    EXPECT_EQ(Drawn(), Room({})) << "choosing a code draws nothing";
}

TEST_F(DrawingTest, ALeftDragPaintsTheChosenCodeAndIsOneUndoStep) {
    View().m_nChosenKind = TILE_STONE;
    Mouse(WM_LBUTTONDOWN, CellPoint(2, 3));
    Mouse(WM_MOUSEMOVE, CellPoint(3, 3), MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, CellPoint(4, 3), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, CellPoint(4, 3));
    Mouse(WM_MOUSEMOVE, CellPoint(5, 3)); // no button held: nothing more
    EXPECT_EQ(Drawn(), Room({"", "", "0xxx0000"}));
    EXPECT_TRUE(View().m_doc.m_bModified);

    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_UNDO));
    EXPECT_EQ(Drawn(), Room({}));
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_REDO));
    EXPECT_EQ(Drawn(), Room({"", "", "0xxx0000"}));
}

TEST_F(DrawingTest, TheRightButtonPaintsEmpty) {
    Mouse(WM_RBUTTONDOWN, CellPoint(0, 0));
    Mouse(WM_MOUSEMOVE, CellPoint(1, 0), MK_RBUTTON);
    Mouse(WM_RBUTTONUP, CellPoint(1, 0));
    Rows expected = Room({});
    expected[0] = "0099999999";
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(View().m_nChosenKind, TILE_WALL) << "the chosen code stays";
}

TEST_F(DrawingTest, ClicksOutsideTheBoardAndPaletteChangeNothing) {
    for (CPoint pt : {CPoint(330, 100), CPoint(600, 300), CPoint(100, 330)}) {
        Mouse(WM_LBUTTONDOWN, pt);
        Mouse(WM_LBUTTONUP, pt);
    }
    EXPECT_EQ(Drawn(), Room({}));
    EXPECT_FALSE(View().m_doc.m_bModified);
}

TEST_F(DrawingTest, KeysMoveTheCursorAndPlaceCodes) {
    struct Case {
        const char* name;
        std::vector<UINT> keys;
        int col;
        int row;
        Rows board;
    };
    const Case cases[] = {
        {"each code key places its code",
         {'A', VK_RIGHT, 'B', VK_RIGHT, 'C', VK_RIGHT, 'X'},
         4,
         1,
         Room({"abcx0000"})},
        {"0 and 9",
         {VK_UP, '0', VK_DOWN, VK_DOWN, '9'},
         1,
         2,
         [] {
             Rows rows = Room({"", "9"});
             rows[0] = "9099999999";
             return rows;
         }()},
        {"space paints the code chosen last",
         {'B', VK_DOWN, VK_SPACE, VK_DOWN, VK_SPACE},
         1,
         3,
         Room({"b", "b", "b"})},
        {"the cursor stops at the edges",
         {VK_LEFT, VK_LEFT, VK_UP, VK_UP, 'X'},
         0,
         0,
         [] {
             Rows rows = Room({});
             rows[0] = "x999999999";
             return rows;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View().m_nCursorCol = 1;
        View().m_nCursorRow = 1;
        for (UINT vk : c.keys)
            Key(vk);
        EXPECT_EQ(View().m_nCursorCol, c.col);
        EXPECT_EQ(View().m_nCursorRow, c.row);
        EXPECT_EQ(Drawn(), c.board);
        while (View().m_doc.Undo()) {
        }
    }
}

TEST_F(DrawingTest, EveryKeyPlacementIsAStepOfItsOwn) {
    Key('A');
    Key(VK_RIGHT);
    Key('A');
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_UNDO));
    EXPECT_EQ(Drawn(), Room({"a"}));
}

// The accelerator table turns keys with Ctrl into commands; the plain
// letter still places its code.
TEST_F(DrawingTest, CtrlZAndCtrlYUndoAndRedo) {
    Key('B');
    pt::SendKey(&View(), 'Z', "", false, false, true);
    EXPECT_EQ(Drawn(), Room({}));
    pt::SendKey(&View(), 'Y', "", false, false, true);
    EXPECT_EQ(Drawn(), Room({"b"}));
    Key('Z');
    EXPECT_EQ(Drawn(), Room({"b"})) << "Z is no code";
}

// Ctrl with a code letter the menu does not know is still a shortcut: it
// places nothing and leaves the level unchanged.
TEST_F(DrawingTest, CtrlWithACodeLetterPlacesNothing) {
    for (UINT vk : {UINT('C'), UINT('A'), UINT('X'), UINT('0')})
        pt::SendKey(&View(), vk, "", false, false, true);
    EXPECT_EQ(Drawn(), Room({}));
    EXPECT_EQ(Title(), "Untitled - Zunt Level Editor");
}

TEST_F(DrawingTest, ClearBoardEmptiesEveryCellAndUndoBringsItBack) {
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_CLEAR_BOARD));
    EXPECT_EQ(Drawn(), testing_rows::EmptyRows());
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_UNDO));
    EXPECT_EQ(Drawn(), Room({}));
}

TEST_F(DrawingTest, TheTitleNamesTheLevelAndMarksUnsavedChanges) {
    EXPECT_EQ(Title(), "Untitled - Zunt Level Editor");
    Key('A');
    EXPECT_EQ(Title(), "Untitled * - Zunt Level Editor");
}

// The number of pixels of the view's surface at (x, y) that differ from
// the bitmap resource nID.
int DiffersFromBitmap(CEditView& view, int x, int y, UINT nID) {
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(nID));
    BITMAP bm{};
    bitmap.GetBitmap(&bm);
    CDC dc;
    dc.CreateCompatibleDC(&view.m_dcMem);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    int n = 0;
    for (int by = 0; by < bm.bmHeight; ++by)
        for (int bx = 0; bx < bm.bmWidth; ++bx)
            n += view.m_dcMem.GetPixel(x + bx, y + by) != dc.GetPixel(bx, by);
    dc.SelectObject(pOld);
    dc.DeleteDC();
    return bm.bmWidth > 0 ? n : -1;
}

// Inside the border ring the tiles are the game's pictures; in it, each
// is framed in the ring's tint, and so is every empty cell.
TEST_F(DrawingTest, TheBoardIsDrawnWithTheGamesPicturesAndTheRingTinted) {
    Key('C');
    Key(VK_RIGHT);
    Key('9');
    Key(VK_RIGHT); // the cursor's frame would cover the wall
    View().UpdateWindow();
    pt::ProcessEvents();
    EXPECT_EQ(DiffersFromBitmap(View(), TILE_SIZE, TILE_SIZE, IDB_TILE_BLUE), 0);
    EXPECT_EQ(DiffersFromBitmap(View(), 2 * TILE_SIZE, TILE_SIZE, IDB_TILE_WALL), 0);
    EXPECT_EQ(View().m_dcMem.GetPixel(2 * TILE_SIZE + 16, 2 * TILE_SIZE + 16), RGB(0, 0, 0));
    // A wall of the ring: its picture in the middle, the tint at its edge.
    EXPECT_GT(DiffersFromBitmap(View(), 0, 0, IDB_TILE_WALL), 0);
    const COLORREF middle = View().m_dcMem.GetPixel(16, 16);
    const COLORREF edge = View().m_dcMem.GetPixel(0, 16);
    EXPECT_NE(middle, edge);
    // An empty cell of the ring is tinted, one inside it black.
    pt::SendMouseEvent(&View(), WM_RBUTTONDOWN, 5 * TILE_SIZE + 16, 16);
    pt::SendMouseEvent(&View(), WM_RBUTTONUP, 5 * TILE_SIZE + 16, 16);
    View().UpdateWindow();
    pt::ProcessEvents();
    EXPECT_NE(View().m_dcMem.GetPixel(5 * TILE_SIZE + 16, 16), RGB(0, 0, 0));
    EXPECT_EQ(View().m_dcMem.GetPixel(5 * TILE_SIZE + 16, TILE_SIZE + 16), RGB(0, 0, 0));
}

// Filling a rectangle sets the text background; every text must still show
// white on black, also right after the chosen code's white frame.
TEST_F(DrawingTest, ThePalettesKeysAreWhiteOnBlack) {
    View().UpdateWindow();
    pt::ProcessEvents();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int x = PANEL_LEFT + i * PALETTE_PITCH + 12;
        const int y = PALETTE_TOP + TILE_SIZE + 6;
        int bright = 0; // the glyph, smoothed at its edges
        int black = 0;
        for (int dy = 0; dy < 12; ++dy)
            for (int dx = 0; dx < 6; ++dx) {
                const COLORREF clr = View().m_dcMem.GetPixel(x + dx, y + dy);
                bright += GetRValue(clr) > 160 && GetGValue(clr) > 160 && GetBValue(clr) > 160;
                black += clr == RGB(0, 0, 0);
            }
        EXPECT_GT(bright, 0);
        EXPECT_GT(black, bright);
    }
}

// The keys of the reshaping commands reach them through the accelerator
// table; Undo back to the board as opened takes the change mark away.
TEST_F(DrawingTest, CtrlArrowsShiftTheDrawingAndUndoClearsTheChangeMark) {
    OpenBoard(PairBoard(), "1", "pair.lvl");
    pt::SendKey(&View(), VK_UP, "", false, false, true);
    Rows shifted = PairBoard();
    std::rotate(shifted.begin(), shifted.begin() + 1, shifted.end());
    EXPECT_EQ(Drawn(), shifted);
    EXPECT_EQ(Title(), "pair.lvl * - Zunt Level Editor");
    pt::SendKey(&View(), 'R', "", false, false, true); // a quarter turn
    EXPECT_NE(Drawn(), shifted);
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_UNDO));
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_UNDO));
    EXPECT_EQ(Drawn(), PairBoard());
    EXPECT_EQ(Title(), "pair.lvl - Zunt Level Editor");
}

// Help > Keys names every shortcut the menu shows.
TEST_F(DrawingTest, HelpKeysListsEveryShortcutOfTheMenu) {
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_HELP_KEYS));
    ASSERT_EQ(m_boxes.size(), 1u);
    const std::string& text = m_boxes[0].text;
    int shortcuts = 0;
    for (const pt::MenuEntry& entry : pt::MenuEntries(&Frame())) {
        const std::size_t tab = entry.text.find('\t');
        if (tab == std::string::npos)
            continue;
        ++shortcuts;
        const std::string key = entry.text.substr(tab + 1);
        EXPECT_NE(text.find(key), std::string::npos) << key << " (" << entry.text << ")";
    }
    EXPECT_GT(shortcuts, 10);
}

} // namespace
} // namespace edittest
