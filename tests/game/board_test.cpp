/*
 * Checks tiles, cells and the board from the bottom up: what a new tile holds, how a marked cell
 * is cleared, how a board is filled or loaded, and what drawing puts on a surface. A board does
 * not delete its tiles when it is destroyed, so each test that fills one either calls DeleteTiles
 * or holds it in a CBoardOwner. The drawing tests paint on a black CSurface and compare it pixel
 * by pixel with the tiles' own pictures.
 */
#include "game/board.h"
#include "game/text_mode.h"

#include "board_fixture.h"
#include "support/case_name.h"

#include "platform/winconst.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using testing_rows::CBoardOwner;
using testing_rows::Rows;

constexpr int kAllKinds[] = {TILE_EMPTY, TILE_GREEN, TILE_PINK, TILE_BLUE, TILE_STONE, TILE_WALL};

TEST(Tile, StartsAtTheOriginWithThePictureOfItsKind) {
    for (int kind : kAllKinds) {
        CTile tile(kind);
        EXPECT_EQ(tile.GetKind(), kind);
        EXPECT_EQ(tile.GetX(), 0);
        EXPECT_EQ(tile.GetY(), 0);
        BITMAP bm{};
        // The empty kind is the one without a picture, so it has no bitmap to measure.
        if (kind == TILE_EMPTY) {
            EXPECT_EQ(tile.m_bitmap.GetSafeHandle(), nullptr);
        } else {
            ASSERT_NE(tile.m_bitmap.GetBitmap(&bm), 0) << "kind " << kind;
            EXPECT_EQ(bm.bmWidth, TILE_SIZE);
            EXPECT_EQ(bm.bmHeight, TILE_SIZE);
        }
    }
}

TEST(Tile, EachTileOwnsItsPicture) {
    CTile first(TILE_BLUE);
    CTile second(TILE_BLUE);
    EXPECT_NE(first.m_bitmap.GetSafeHandle(), second.m_bitmap.GetSafeHandle());
}

// Clearing changes the kind of the tile and leaves the tile itself in the cell. The mark goes at
// the same time, so a later call does not clear again.
TEST(Cell, ClearIfMarkedClearsOnlyAMarkedCell) {
    CTile tile(TILE_PINK);
    CCell cell;
    EXPECT_EQ(cell.m_pTile, nullptr);
    cell.m_pTile = &tile;

    cell.ClearIfMarked();
    EXPECT_EQ(tile.GetKind(), TILE_PINK);
    EXPECT_FALSE(cell.IsEmpty());

    cell.Mark();
    EXPECT_TRUE(cell.m_bMarked);
    cell.ClearIfMarked();
    EXPECT_EQ(tile.GetKind(), TILE_EMPTY);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_FALSE(cell.m_bMarked);
}

// The set counts distinct pointers: 100 for 10 by 10 cells means no tile is shared by two cells,
// which DeleteTiles would otherwise delete twice. A failed ASSERT here leaves only this helper,
// and the calling test goes on.
void ExpectLiveDistinctTilesAtRest(CBoard& board) {
    std::set<CTile*> tiles;
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            CTile* pTile = board.m_cells[c][r].m_pTile;
            ASSERT_NE(pTile, nullptr) << c << "," << r;
            tiles.insert(pTile);
            EXPECT_EQ(pTile->GetX(), TILE_SIZE * c);
            EXPECT_EQ(pTile->GetY(), TILE_SIZE * r);
        }
    }
    EXPECT_EQ(tiles.size(), 100u);
}

// FillEmpty leaves each tile at pixel (0, 0), unlike LoadGrid, which places it in its cell.
// DeleteTiles also resets the pointers, so no cell is left pointing at a deleted tile.
TEST(Board, FillEmptyAndDeleteTiles) {
    CBoard board;
    EXPECT_FALSE(board.m_bChanged);
    EXPECT_FALSE(board.m_bMoving);
    board.FillEmpty();
    std::set<CTile*> tiles;
    for (auto& column : board.m_cells) {
        for (CCell& cell : column) {
            ASSERT_NE(cell.m_pTile, nullptr);
            tiles.insert(cell.m_pTile);
            EXPECT_TRUE(cell.IsEmpty());
            EXPECT_EQ(cell.m_pTile->GetX(), 0);
            EXPECT_EQ(cell.m_pTile->GetY(), 0);
        }
    }
    EXPECT_EQ(tiles.size(), 100u);

    board.DeleteTiles();
    for (auto& column : board.m_cells)
        for (CCell& cell : column)
            EXPECT_EQ(cell.m_pTile, nullptr);
}

TEST(Board, DestroyingItLeavesTheTilesAlone) {
    // The tiles outlive the board; the sanitizer build catches a deletion.
    auto* pBoard = new CBoard;
    pBoard->FillEmpty();
    // The pointers are copied out first because the cells holding them go with the board. From
    // then on this array is the only way to reach the tiles, and the loop below deletes them.
    CTile* tiles[BOARD_SIZE][BOARD_SIZE];
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            tiles[c][r] = pBoard->m_cells[c][r].m_pTile;
    delete pBoard;
    for (auto& column : tiles) {
        for (CTile* pLeft : column) {
            EXPECT_EQ(pLeft->GetKind(), TILE_EMPTY);
            delete pLeft;
        }
    }
}

TEST(Board, LoadGridPutsEveryTileAtRestInItsCell) {
    const Rows rows = {"9999999999", "9a0b0c0x09", "9000bb0009", "9x00a00009", "9000000009",
                       "90c0000009", "9000099009", "9b000000a9", "9000000c09", "999999999x"};
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    // The line after the ten rows stands for the par and must not disturb the grid.
    textmode::CInputBytes in(text + "12\r\n");
    CBoard board;

    board.LoadGrid(in);

    EXPECT_EQ(testing_rows::RowsOf(board), rows);
    ExpectLiveDistinctTilesAtRest(board);
    // Positions are 32 pixels per cell, written out as numbers: column 9 gives 9 * 32 = 288 and
    // row 2 gives 2 * 32 = 64.
    EXPECT_EQ(board.m_cells[9][9].m_pTile->GetX(), 288);
    EXPECT_EQ(board.m_cells[4][2].m_pTile->GetY(), 64);
    board.DeleteTiles();
}

struct MalformedCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside MalformedCase.
// Failures then show the case's name and not its raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadGridMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Which kinds come out of bad input is left open. What must hold is that each cell has its own
// tile at rest, since later code uses the tiles without looking for null.
TEST_P(LoadGridMalformed, StillGivesEveryCellALiveTile) {
    textmode::CInputBytes in(GetParam().bytes);
    CBoard board;
    board.LoadGrid(in);
    ExpectLiveDistinctTilesAtRest(board);
    board.DeleteTiles();
}

// The inputs are too short, too long or out of range: 300 characters where a row has 10, or 30
// line ends before "xx" on a board whose last row is 9.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadGridMalformed,
    ::testing::Values(MalformedCase{"Empty", ""}, MalformedCase{"ShortFile", "abc"},
                      MalformedCase{"LongLine", std::string(300, 'a')},
                      MalformedCase{"LineEndsPastRowNine", std::string(30, '\n') + "xx"},
                      MalformedCase{"UnknownCharacters", "a?\xff\r9\nb\n"},
                      MalformedCase{"TwoLongLines",
                                    std::string(150, 'c') + "\n" + std::string(150, 'b')}),
    CaseName());

// A 320 by 320 black colour surface to draw on. A fresh memory context is
// monochrome, so the surface is made compatible with a colour picture.
struct CSurface {
    CSurface() {
        dc.CreateCompatibleDC(nullptr);
        CTile colour(TILE_WALL);
        pOld = dc.SelectObject(&colour.m_bitmap);
        bitmap.CreateCompatibleBitmap(&dc, 320, 320);
        // Selecting the new bitmap also releases the picture of colour, which is destroyed at the
        // end of this constructor.
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 320, 320, RGB(0, 0, 0));
    }
    // The context gets its first bitmap back before it is deleted, so bitmap is no longer selected
    // anywhere when its own destructor runs.
    ~CSurface() {
        dc.SelectObject(pOld);
        dc.DeleteDC();
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
};

// Whether the 32 by 32 square at (x, y) of the surface is the tile's picture.
bool ShowsPicture(CSurface& surface, CTile& tile, int x, int y) {
    CDC dcPicture;
    dcPicture.CreateCompatibleDC(&surface.dc);
    CBitmap* pOld = dcPicture.SelectObject(&tile.m_bitmap);
    // A bitmap can be selected into one context at a time. A null result means the tile has no
    // picture or another context still holds it, and the answer is then false without comparing
    // pixels.
    bool same = pOld != nullptr;
    for (int py = 0; same && py < TILE_SIZE; ++py)
        for (int px = 0; same && px < TILE_SIZE; ++px)
            same = surface.dc.GetPixel(x + px, y + py) == dcPicture.GetPixel(px, py);
    dcPicture.SelectObject(pOld);
    dcPicture.DeleteDC();
    return same;
}

// Looks at every fourth pixel each way, which still puts 8 by 8 = 64 samples on a tile of 32 by
// 32.
bool IsBlack(CSurface& surface) {
    for (int y = 0; y < 320; y += 4)
        for (int x = 0; x < 320; x += 4)
            if (surface.dc.GetPixel(x, y) != RGB(0, 0, 0))
                return false;
    return true;
}

TEST(TileDraw, CopiesThePictureAtItsPixelPositionAndReleasesItsContext) {
    CSurface surface;
    CTile tile(TILE_GREEN);
    tile.SetX(64);
    tile.SetY(96);
    // Counted once the surface and the tile exist, so a difference afterwards can only come from
    // Draw.
    const int objects = platform::LiveGdiObjectCount();

    tile.Draw(&surface.dc);

    EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
    EXPECT_TRUE(ShowsPicture(surface, tile, 64, 96));
    // The tile covers x from 64 to 95, so 63 and 96 are the pixels just outside it, taken at half
    // its height: 96 + 16 = 112.
    EXPECT_EQ(surface.dc.GetPixel(63, 112), RGB(0, 0, 0));
    EXPECT_EQ(surface.dc.GetPixel(96, 112), RGB(0, 0, 0));
    tile.Draw(&surface.dc); // the picture is free to be selected again
    EXPECT_TRUE(ShowsPicture(surface, tile, 64, 96));
}

TEST(TileDraw, EmptyAndClearedTilesDrawNothing) {
    CSurface surface;
    CTile empty(TILE_EMPTY);
    CTile cleared(TILE_WALL);
    cleared.Clear();
    // The picture survives Clear, so Draw cannot go by the bitmap alone to decide that there is
    // nothing to draw.
    EXPECT_NE(cleared.m_bitmap.GetSafeHandle(), nullptr);

    empty.Draw(&surface.dc);
    cleared.Draw(&surface.dc);

    EXPECT_TRUE(IsBlack(surface));
}

TEST(BoardDraw, DrawsEveryTileWhereItIsNotWhereItBelongs) {
    Rows rows = testing_rows::EmptyRows();
    rows[0] = "a00000000b";
    rows[9] = "x0000000c9";
    CBoardOwner board(rows);
    board->SlideRight(); // the green goes to (8, 0) but is still drawn at (0, 0)
    CSurface surface;

    board->DrawTiles(&surface.dc);

    // A slide changes which cell holds a tile but not the tile's pixel position. In row 9 the wall
    // at column 9 stops the blue at column 8, so the stone comes to belong to column 7 and is
    // still drawn at x = 0.
    EXPECT_TRUE(ShowsPicture(surface, *board->m_cells[8][0].m_pTile, 0, 0));
    EXPECT_TRUE(ShowsPicture(surface, *board->m_cells[9][0].m_pTile, 288, 0));
    EXPECT_TRUE(ShowsPicture(surface, *board->m_cells[7][9].m_pTile, 0, 288));
    EXPECT_TRUE(ShowsPicture(surface, *board->m_cells[8][9].m_pTile, 256, 288));
    EXPECT_TRUE(ShowsPicture(surface, *board->m_cells[9][9].m_pTile, 288, 288));
    EXPECT_EQ(surface.dc.GetPixel(160, 160), RGB(0, 0, 0));
}

} // namespace
