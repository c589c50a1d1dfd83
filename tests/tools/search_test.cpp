// The solver finds shortest solutions, says when there is none, stops at its
// budget, and tells levels that can be lost from those that cannot.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "support/case_name.h"
#include "tools/levels/moves.h"
#include "tools/levels/position_codec.h"
#include "tools/levels/random.h"
#include "tools/levels/replay.h"
#include "tools/levels/search.h"

namespace {

using levelkit::BoardRows;
using levelkit::SearchOutcome;

bool ClearsWith(const BoardRows& rows, const std::string& text) {
    levelkit::CPosition position = Board(rows);
    std::vector<rules::Direction> moves;
    std::size_t bad = 0;
    if (!levelkit::ParseMoves(text, moves, bad))
        return false;
    const levelkit::ReplayResult result = levelkit::Replay(position, moves);
    return result.bCleared && result.nMovesMade == static_cast<int>(moves.size());
}

struct Shortest {
    const char* name;
    BoardRows rows;
    std::size_t nOptimal;
};

void PrintTo(const Shortest& c, std::ostream* os) {
    *os << c.name;
}

const Shortest CASES[] = {
    {"PairInOneRow", RoomWithRow(4, "900a00a009"), 1},
    // Any two blocks in an open room meet in a corner after two moves.
    {"PairApartInOpenRoom",
     {"9999999999", "9a00000009", "9000000009", "9000000009", "9000000009", "9000000009",
      "9000000009", "9000000009", "900000a009", "9999999999"},
     2},
    // The green must be stopped in column 2 by the wall at (2,3) before it
    // can reach the border green through the opening in row 4.
    {"StopOnWallThenReachBorder",
     {"9999999999", "9999999999", "9900000099", "9990000099", "a000090099", "9900000099",
      "99000a0099", "9900000099", "9999999999", "9999999999"},
     3},
    // Clearing the greens first lets the pinks meet.
    {"ChainNeedsSetUp",
     {"9999999999", "9999999999", "9999999999", "9990a00999", "9900000099", "99ba000b99",
      "9999999999", "9999999999", "9999999999", "9999999999"},
     2},
};

class ShortestTest : public ::testing::TestWithParam<Shortest> {};

TEST_P(ShortestTest, SolveAndAnalyseFindTheShortest) {
    const Shortest& c = GetParam();
    const levelkit::SolveResult solved = levelkit::Solve(Board(c.rows));
    ASSERT_EQ(solved.outcome, SearchOutcome::Solved);
    EXPECT_EQ(solved.moves.size(), c.nOptimal) << solved.moves;
    EXPECT_TRUE(ClearsWith(c.rows, solved.moves)) << solved.moves;

    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(c.rows));
    ASSERT_EQ(analysis.outcome, SearchOutcome::Solved);
    EXPECT_EQ(analysis.moves.size(), c.nOptimal) << analysis.moves;
    EXPECT_TRUE(ClearsWith(c.rows, analysis.moves)) << analysis.moves;
    EXPECT_GE(analysis.nReachable, solved.nExplored);
}

INSTANTIATE_TEST_SUITE_P(Boards, ShortestTest, ::testing::ValuesIn(CASES), CaseName());

TEST(Search, NoSolutionWhenNothingCanEverMatch) {
    const struct {
        const char* name;
        BoardRows rows;
    } cases[] = {
        {"LoneGreen", RoomWithRow(4, "9000a00009")},
        // Inner area already free of blocks: no match pass ever removes
        // anything, so the game never sees the level cleared.
        {"OnlyAStone", RoomWithRow(4, "9000x00009")},
        {"GreenAndPinkNeverMeetTheirKind", RoomWithRow(4, "9000ab0009")},
    };
    for (const auto& c : cases) {
        const levelkit::SolveResult solved = levelkit::Solve(Board(c.rows));
        EXPECT_EQ(solved.outcome, SearchOutcome::NoSolution) << c.name;
        EXPECT_TRUE(solved.moves.empty()) << c.name;
        const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(c.rows));
        EXPECT_EQ(analysis.outcome, SearchOutcome::NoSolution) << c.name;
        EXPECT_EQ(analysis.nReachable, solved.nExplored) << c.name;
        EXPECT_EQ(analysis.nDeadEnds, analysis.nReachable) << c.name;
    }
    // A lone green in an open room: its start, the four walls it first slides
    // against, and the four corners.
    EXPECT_EQ(levelkit::Analyse(Board(RoomWithRow(4, "9000a00009"))).nReachable, 9u);
}

TEST(Search, StopsAtTheBudget) {
    // Many loose tiles of three colours: far more than ten positions.
    const BoardRows rows = {"9999999999", "9a0b0c0x09", "9000000009", "90c0a0b009", "9000000009",
                            "9x0b0c0a09", "9000000009", "90a0x0b009", "9000000009", "9999999999"};
    const levelkit::SolveResult solved = levelkit::Solve(Board(rows), 10);
    EXPECT_EQ(solved.outcome, SearchOutcome::BudgetExceeded);
    EXPECT_LE(solved.nExplored, 11u);
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(rows), 10);
    EXPECT_EQ(analysis.outcome, SearchOutcome::BudgetExceeded);
    EXPECT_LE(analysis.nReachable, 11u);
}

TEST(Search, StopsWhenCancelled) {
    const BoardRows rows = {"9999999999", "9a0b0c0x09", "9000000009", "90c0a0b009", "9000000009",
                            "9x0b0c0a09", "9000000009", "90a0x0b009", "9000000009", "9999999999"};
    std::atomic<bool> cancel{true};
    const levelkit::SearchLimits limits{levelkit::DEFAULT_BUDGET, &cancel};
    const levelkit::SolveResult solved = levelkit::Solve(Board(rows), limits);
    EXPECT_EQ(solved.outcome, SearchOutcome::Cancelled);
    EXPECT_TRUE(solved.moves.empty());
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(rows), limits);
    EXPECT_EQ(analysis.outcome, SearchOutcome::Cancelled);
    EXPECT_EQ(analysis.nReachable, 0u);
    // The same flag left false changes nothing.
    cancel = false;
    EXPECT_EQ(levelkit::Solve(Board(CASES[0].rows), limits).moves.size(), CASES[0].nOptimal);
}

TEST(Search, TellsWhetherALevelCanBeLost) {
    // In an open room the pair always meets again: nothing is ever lost.
    const levelkit::LevelAnalysis open = levelkit::Analyse(Board(CASES[1].rows));
    EXPECT_FALSE(open.CanBeLost());
    EXPECT_EQ(open.nDeadEnds, 0u);
    // Three greens: U then L lines all three up at once, but L first clears
    // two of them and leaves the third alone for good.
    const BoardRows three = {"9999999999", "90000000a9", "9000000009", "9000000009", "9a000a0009",
                             "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"};
    ASSERT_TRUE(ClearsWith(three, "UL"));
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(three));
    EXPECT_EQ(analysis.outcome, SearchOutcome::Solved);
    EXPECT_TRUE(analysis.CanBeLost());
    EXPECT_LT(analysis.nDeadEnds, analysis.nReachable);
}

TEST(PositionCodec, RoundTripsEveryMovableKindAroundFixedWalls) {
    const BoardRows walls = CASES[2].rows;
    levelkit::CPosition start = Board(walls);
    levelkit::CPositionCodec codec(start);
    levelkit::CRandom random(3);
    const int kinds[] = {TILE_EMPTY, TILE_GREEN, TILE_PINK, TILE_BLUE, TILE_STONE};
    for (int trial = 0; trial < 50; ++trial) {
        levelkit::CPosition position = start;
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                if (position.Kind(c, r) != TILE_WALL)
                    position.SetKind(c, r, kinds[random.Below(5)]);
        std::vector<std::uint64_t> key(codec.Words());
        codec.Encode(position, key.data());
        levelkit::CPosition back;
        codec.Decode(key.data(), back);
        ASSERT_EQ(back.Rows(), position.Rows()) << "trial " << trial;
    }
}

} // namespace
