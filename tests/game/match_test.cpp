/*
 * Checks the rules that remove blocks from a board and end a level. Boards are written as rows of
 * codes, placed in a CBoardOwner, changed by one call and read back as rows for comparison. The
 * first tests cover ClearMatches alone, including what happens to the tile objects themselves; the
 * next cover IsCleared, which looks only inside the border. The last suite runs rules::PlayMove,
 * which joins sliding, clearing and the check for a finished level into one move.
 */
#include "game/board.h"

#include "board_fixture.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_rows::CBoardOwner;
using testing_rows::Rows;

// One board before and after a single ClearMatches call; cleared is the value that call must
// return, true only if some block went.
struct MatchCase {
    const char* name;
    Rows before;
    Rows after;
    bool cleared;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearMatches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ClearMatches, ClearsInnerBlocksBesideTheirColour) {
    CBoardOwner board(GetParam().before);
    // Tile pointers are kept from before the call, because the rows compare only kinds and could
    // not show that a tile had been replaced or moved to another cell.
    CTile* before[BOARD_SIZE][BOARD_SIZE];
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            before[c][r] = board->m_cells[c][r].m_pTile;

    EXPECT_EQ(board->ClearMatches(), GetParam().cleared);

    EXPECT_EQ(testing_rows::RowsOf(*board), GetParam().after);
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            // Marks must not outlive the call: one left behind could make a later call treat the
            // cell as matched.
            EXPECT_FALSE(board->m_cells[c][r].m_bMarked) << c << "," << r;
            // Cleared in place: the same tile, still at rest in its cell.
            EXPECT_EQ(board->m_cells[c][r].m_pTile, before[c][r]);
            EXPECT_EQ(before[c][r]->GetX(), TILE_SIZE * c);
        }
    }
    // Clearing moves nothing, so it cannot create new neighbours, and a second call must find no
    // match.
    EXPECT_FALSE(board->ClearMatches()) << "a second call on the same board";
}

// A block goes if it lies in columns and rows 1 to 8 and shares an edge with a block of its
// colour. The partner may lie on the border, but border blocks stay: in InnerMatchesBorder the a
// in row 1 goes and the one above it in row 0 remains. Matches are judged on the board as it stood
// before the call, so all three b of a line go, although each has lost its partners by the end.
// Diagonal contact, walls and stones never match.
INSTANTIATE_TEST_SUITE_P(
    Boards, ClearMatches,
    ::testing::Values(
        MatchCase{"HorizontalPair",
                  {"0000000000", "0000000000", "000aa00000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  true},
        MatchCase{"VerticalPair",
                  {"0000000000", "0000000000", "0000000000", "0000000000", "00000000a0",
                   "00000000a0", "0000000000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  true},
        MatchCase{"LineAndLShape",
                  {"0000000000", "0bbb000000", "0a000b0000", "00000bb000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0000000000", "0a00000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  true},
        MatchCase{"CornerContactOnly",
                  {"0000000000", "0000000000", "000c000000", "0000c00000", "000c0c0000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0000000000", "000c000000", "0000c00000", "000c0c0000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  false},
        MatchCase{"OtherKindsNeverMatch",
                  {"0000000000", "0ab0xx0000", "0c0a99a000", "0xa0000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0ab0xx0000", "0c0a99a000", "0xa0000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  false},
        MatchCase{"BorderPairStays",
                  {"0aa0000000", "0000000000", "0000000000", "0000000000", "c000000000",
                   "c000000000", "0000000000", "0000000000", "0000000000", "00000bb000"},
                  {"0aa0000000", "0000000000", "0000000000", "0000000000", "c000000000",
                   "c000000000", "0000000000", "0000000000", "0000000000", "00000bb000"},
                  false},
        MatchCase{"InnerMatchesBorder",
                  {"0000a00000", "0000a00000", "0000000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "00000000cc", "0000000000"},
                  {"0000a00000", "0000000000", "0000000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "000000000c", "0000000000"},
                  true},
        MatchCase{"TwoGroupsAtOnce",
                  {"0000000000", "0000000000", "00aa000000", "0000000000", "0000000000",
                   "000000c000", "000000c000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  true},
        MatchCase{"SquareAndPlusShape",
                  {"0000000000", "00bb000000", "00bb000000", "000000a000", "00000aaa00",
                   "000000a000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                   "0000000000", "0000000000", "0000000000", "0000000000", "0000000000"},
                  true}),
    CaseName());

// A cleared tile changes only its kind. The cell counts as empty at once, while the tile keeps the
// same bitmap handle and pixel position; 96 is three tile widths, for column 3 and row 3.
TEST(ClearedTile, KeepsItsPictureAndPosition) {
    Rows rows = testing_rows::EmptyRows();
    rows[3] = "000bb00000";
    CBoardOwner board(rows);
    CTile* pTile = board->m_cells[3][3].m_pTile;
    const auto* pPicture = pTile->m_bitmap.GetSafeHandle();

    // Stops here if nothing was cleared, since the checks below describe a tile that has just
    // gone.
    ASSERT_TRUE(board->ClearMatches());

    EXPECT_EQ(pTile->GetKind(), TILE_EMPTY);
    EXPECT_TRUE(board->m_cells[3][3].IsEmpty());
    EXPECT_EQ(pTile->m_bitmap.GetSafeHandle(), pPicture);
    EXPECT_EQ(pTile->GetX(), 96);
    EXPECT_EQ(pTile->GetY(), 96);
}

struct ClearedCase {
    const char* name;
    Rows rows;
    bool cleared;
};

void PrintTo(const ClearedCase& c, std::ostream* os) {
    *os << c.name;
}

class IsCleared : public ::testing::TestWithParam<ClearedCase> {};

// Walls and stones do not keep a level open, and neither do blocks on the border, which
// ClearMatches could never remove.
TEST_P(IsCleared, LooksForBlocksInTheInnerAreaOnly) {
    CBoardOwner board(GetParam().rows);
    EXPECT_EQ(board->IsCleared(), GetParam().cleared);
}

// The two boards with a lone block put it at column 8, row 8 and at column 1, row 1, the last and
// first inner cells. A loop that started one late or stopped one early would miss one of them.
INSTANTIATE_TEST_SUITE_P(
    Boards, IsCleared,
    ::testing::Values(
        ClearedCase{"WallsStonesAndBorderBlocks",
                    {"abcabcabca", "a9x000000b", "c0000x0x0c", "a099990000", "b00000000a",
                     "c0000x0000", "a000000009", "b00000000b", "c0000000xc", "abcabcabca"},
                    true},
        ClearedCase{"OneInnerBlockInACorner",
                    {"9999999999", "9000000009", "9000000009", "9000000009", "9000000009",
                     "9000000009", "9000000009", "9000000009", "90000000c9", "9999999999"},
                    false},
        ClearedCase{"OneInnerBlockAtTheStart",
                    {"9999999999", "9b00000009", "9000000009", "9000000009", "9000000009",
                     "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"},
                    false}),
    CaseName());

// One whole move: the board before it, the direction, the board once it has come to rest and the
// result reported.
struct MoveCase {
    const char* name;
    Rows before;
    rules::Direction dir;
    Rows after;
    rules::MoveResult result;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PlayMove, SlidesAndClearsUntilNothingMatches) {
    CBoardOwner board(GetParam().before);
    EXPECT_EQ(rules::PlayMove(*board, GetParam().dir), GetParam().result);
    EXPECT_EQ(testing_rows::RowsOf(*board), GetParam().after);
}

// The walls all round keep sliding tiles inside the inner area. Without them a block would come to
// rest on the border, where it cannot be cleared.
const Rows kFrame = {"9999999999", "9000000009", "9000000009", "9000000009", "9000000009",
                     "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"};

// Puts one or two lines into an otherwise empty frame. A row2 of 0 means that there is no second
// line, so row 0 can be replaced only through the first pair of arguments.
Rows Framed(int row, const std::string& line, int row2 = 0, const std::string& line2 = "") {
    Rows rows = kFrame;
    rows[row] = line;
    if (row2 != 0)
        rows[row2] = line2;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PlayMove,
    ::testing::Values(
        MoveCase{"NoMatchSettles", Framed(1, "90a0b00009"), rules::Direction::Left,
                 Framed(1, "9ab0000009"), rules::MoveResult::Settled},
        MoveCase{"StoneKeepsThePairApart", Framed(1, "9a0x0a0009"), rules::Direction::Left,
                 Framed(1, "9axa000009"), rules::MoveResult::Settled},
        // The pink pair goes first; the next slide brings the greens together.
        MoveCase{"ChainClearsTheLevel", Framed(1, "90a0b0b0a9"), rules::Direction::Left, kFrame,
                 rules::MoveResult::Cleared},
        MoveCase{"ChainLeavesALoneBlock", Framed(1, "90a0b0b0a9", 5, "9000000c09"),
                 rules::Direction::Left, Framed(5, "9c00000009"), rules::MoveResult::Settled},
        // The last clear ends the move at once: no slide follows it.
        MoveCase{"ClearedBoardIsNotSlidAgain", Framed(2, "9000aa0009", 3, "90000x0009"),
                 rules::Direction::Up, Framed(2, "90000x0009"), rules::MoveResult::Cleared}),
    CaseName());

} // namespace
