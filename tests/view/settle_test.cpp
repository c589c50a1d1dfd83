// The settle cycle: how many ticks a slide takes, the rest step's match pass,
// and chains of clears within one move.
#include "view_fixture.h"

namespace {

struct TickCase {
    const char* name;
    Rows level;
    UINT key;
    int ticks;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

// A slide of k cells (the empty tiles counted) takes 2k moving ticks and one
// rest step.
const TickCase kTickCases[] = {
    {"BlockTravelsEightCells", WallsWith({{1, "a000000009"}, {3, "9c99999999"}}), VK_RIGHT, 17},
    // Each block moves one cell, but the empty tile is carried three cells.
    {"EmptyTileTravelsFarthest", WallsWith({{1, "9abc099999"}}), VK_RIGHT, 7},
    {"NothingMoves", WallsWith({{1, "9a99999999"}, {3, "9c99999999"}}), VK_LEFT, 1},
};

class SettleTicks : public ViewTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(SettleTicks, RestStepFollowsTheLongestTravel) {
    WriteLevel(1, GetParam().level, 3);
    Start();
    Key(GetParam().key);
    EXPECT_EQ(Settle(), GetParam().ticks);
    EXPECT_FALSE(View().m_board.m_bMoving);
    EXPECT_EQ(View().m_nMoves, 1);
}

INSTANTIATE_TEST_SUITE_P(View, SettleTicks, ::testing::ValuesIn(kTickCases), CaseName());

TEST_F(ViewTest, BlockArrivesOnTheSixteenthTickAndRestsOnTheSeventeenth) {
    WriteLevel(1, WallsWith({{1, "a000000009"}, {3, "9c99999999"}}), 3);
    Start();
    Key(VK_RIGHT);
    const CTile* pBlock = View().m_board.m_cells[8][1].m_pTile;
    ASSERT_EQ(pBlock->GetKind(), TILE_GREEN);
    EXPECT_EQ(pBlock->GetX(), 0) << "the slide changes cells, not pixels";

    for (int tick = 1; tick <= 16; ++tick) {
        Tick();
        ASSERT_TRUE(TimerRunning()) << "tick " << tick;
        ASSERT_EQ(pBlock->GetX(), tick * SETTLE_STEP) << "tick " << tick;
        ASSERT_TRUE(View().m_board.m_bMoving);
        ASSERT_TRUE(View().m_bRightPressed);
    }
    Tick();
    EXPECT_FALSE(TimerRunning());
    EXPECT_FALSE(View().m_board.m_bMoving);
    EXPECT_FALSE(View().m_bRightPressed) << "the rest step clears the highlight";
    EXPECT_EQ(pBlock->GetX(), 8 * TILE_SIZE);
}

// A pair that sat in the level from the start is found by the rest step of a
// press that moves nothing, and the board slides again afterwards.
TEST_F(ViewTest, PressThatMovesNothingStillRunsTheMatchPass) {
    WriteLevel(1, WallsWith({{1, "9aa9999999"}, {3, "9c99999999"}}), 3);
    Start();
    Key(VK_RIGHT);
    Tick();
    EXPECT_EQ(BoardRows(View().m_board)[1], "9009999999");
    EXPECT_TRUE(TimerRunning()) << "a removal slides again and restarts the timer";
    EXPECT_EQ(Settle(), 1);
    EXPECT_EQ(View().m_nMoves, 1);
    EXPECT_EQ(View().m_nLevel, 1) << "a blue block is left, so the level goes on";
}

// a-a meet and vanish; the slide again brings b to b, which vanish at the
// next rest step; the rest step after that removes nothing and ends it.
TEST_F(ViewTest, ChainOfClearsCountsOneMove) {
    WriteLevel(1, WallsWith({{1, "90baab0009"}, {3, "99c9999999"}}), 3);
    Start();
    Key(VK_LEFT);

    // The empty tile at column 1 is carried four cells: 8 ticks, then rest.
    for (int tick = 0; tick < 9; ++tick)
        Tick();
    EXPECT_EQ(BoardRows(View().m_board)[1], "9bb0000009") << "cleared and slid again";
    EXPECT_TRUE(TimerRunning());

    // b travels two cells: 4 ticks, then the second rest step and its slide,
    // then one more tick whose match pass removes nothing.
    EXPECT_EQ(Settle(), 6);
    EXPECT_EQ(BoardRows(View().m_board)[1], "9000000009");
    EXPECT_EQ(View().m_nMoves, 1);
    EXPECT_EQ(View().m_nLastDirection, VK_LEFT);
    EXPECT_EQ(View().m_nLevel, 1);
}

TEST_F(ViewTest, EveryTileRestsAtItsCellAfterTheCycle) {
    WriteLevel(1,
               {"9999999999", "90a0b0c009", "9000x00009", "90b0000a09", "9000000009", "9c00000009",
                "9000090009", "90000000a9", "9x0000b009", "9999999999"},
               3);
    Start();
    for (UINT key : {VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT}) {
        Key(key);
        Settle();
        for (int c = 0; c < BOARD_SIZE; ++c) {
            for (int r = 0; r < BOARD_SIZE; ++r) {
                const CTile* pTile = View().m_board.m_cells[c][r].m_pTile;
                ASSERT_EQ(pTile->GetX(), c * TILE_SIZE) << c << "," << r;
                ASSERT_EQ(pTile->GetY(), r * TILE_SIZE) << c << "," << r;
            }
        }
    }
}

} // namespace
