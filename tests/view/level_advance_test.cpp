// Clearing a level: the score rule, the next level, the won state after the
// last level, and the commands while a settle cycle runs.
#include "view_fixture.h"

#include "platform/testing.h"
#include "res/resource.h"

#include <climits>

namespace {

// One press to the left brings a to a and clears the inner area.
const Rows kOneMoveLevel = WallsWith({{1, "9a0a999999"}});
// The press slides the a in column 3 to column 2, beside the one in column 1, and the pair
// vanishes. No other tile stands in the inner area.
const Rows kClearedOneMoveLevel = WallsWith({{1, "9000999999"}});
// A lone c and a lone b have no partner to vanish with, so this board is easy to tell from the
// cleared one.
const Rows kSecondLevel = WallsWith({{1, "9c00000009"}, {4, "9b00000009"}});

struct AdvanceCase {
    const char* name;
    int level, maxLevel, score, par;
    int lastLevel; // levels 1..lastLevel exist
    int wantLevel, wantMaxLevel, wantScore;
    bool wantWon;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << c.name;
}

// On the highest level reached, the score becomes score + moves - par: 10 + 1 - 5 = 6, or 10 + 1 -
// 0 = 11. Below it, as on level 1 of 3, score and maximum stay. In the last two rows the sum would
// leave the int range, at INT_MAX + 1 and INT_MIN - 4, and is held at the limit.
const AdvanceCase kAdvanceCases[] = {
    // Moves 1 against a par of 5: the score falls.
    {"FirstClearScoresMovesMinusPar", 1, 1, 10, 5, 2, 2, 2, 6, false},
    {"ParBelowMovesRaisesTheScore", 1, 1, 10, 0, 2, 2, 2, 11, false},
    {"LowerLevelScoresNothing", 1, 3, 10, 5, 3, 2, 3, 10, false},
    {"LastLevelIsWon", 2, 2, 10, 5, 2, 2, 2, 6, true},
    // A progress file may start the score at either end of the int range.
    {"ScoreStopsAtTheTop", 1, 1, INT_MAX, 0, 2, 2, 2, INT_MAX, false},
    {"ScoreStopsAtTheBottom", 1, 1, INT_MIN, 5, 2, 2, 2, INT_MIN, false},
};

class LevelAdvance : public ViewTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(LevelAdvance, ClearingTheInnerAreaMovesOn) {
    const AdvanceCase& c = GetParam();
    // The played level gets the board that one press clears and the others get kSecondLevel, so
    // the final board tells whether the next level was loaded.
    for (int level = 1; level <= c.lastLevel; ++level)
        WriteLevel(level, level == c.level ? kOneMoveLevel : kSecondLevel, c.par);
    WriteProgress(c.level, c.maxLevel, c.score);
    Start();
    Key(VK_LEFT);
    Settle();

    EXPECT_EQ(View().m_nLevel, c.wantLevel);
    EXPECT_EQ(View().m_nMaxLevel, c.wantMaxLevel);
    EXPECT_EQ(View().m_nScore, c.wantScore);
    EXPECT_EQ(View().m_bWon, c.wantWon);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(View().m_nLastDirection, 0);
    // With no next file nothing is loaded, so the clearing press stays counted. A successful load
    // sets the count to 0.
    if (c.wantWon) {
        EXPECT_EQ(BoardRows(View().m_board), kClearedOneMoveLevel) << "the cleared board stays";
        EXPECT_EQ(View().m_nMoves, 1);
    } else {
        EXPECT_EQ(BoardRows(View().m_board), kSecondLevel);
        EXPECT_EQ(View().m_nMoves, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(View, LevelAdvance, ::testing::ValuesIn(kAdvanceCases), CaseName());

// Won on level 2 of 2.
class WonState : public ViewTest {
protected:
    // Clearing level 2 finds no level 3. The pars differ, 4 and 5, so m_nPar later tells which
    // level was loaded, and the score is 0 + 1 - 5 = -4, so a reset to 0 is visible. A failed
    // ASSERT here keeps GoogleTest from running the test body.
    void SetUp() override {
        ViewTest::SetUp();
        WriteLevel(1, kSecondLevel, 4);
        WriteLevel(2, kOneMoveLevel, 5);
        WriteProgress(2, 2, 0);
        Start();
        Key(VK_LEFT);
        Settle();
        ASSERT_TRUE(View().m_bWon);
    }

    // A reload would show here: it would set the moves to 0 and bring back the pair of
    // kOneMoveLevel.
    void ExpectUnchanged() {
        EXPECT_TRUE(View().m_bWon);
        EXPECT_EQ(View().m_nLevel, 2);
        EXPECT_EQ(View().m_nMaxLevel, 2);
        EXPECT_EQ(View().m_nMoves, 1);
        EXPECT_EQ(BoardRows(View().m_board), kClearedOneMoveLevel);
        EXPECT_FALSE(TimerRunning());
    }
};

TEST_F(WonState, KeysAndButtonsAreIgnored) {
    for (UINT key : {UINT(VK_LEFT), UINT(VK_UP), UINT(VK_RIGHT), UINT(VK_DOWN), UINT('N'),
                     UINT('P'), UINT('R')}) {
        SCOPED_TRACE(key);
        Key(key);
        ExpectUnchanged();
    }
    for (auto [x, y] : {std::pair{360, 200}, {430, 200}, {400, 160}, {400, 230}, {400, 280}}) {
        SCOPED_TRACE(x);
        Click(x, y);
        ExpectUnchanged();
        // No Release follows the click, so a highlight set by an ignored click would still be
        // there.
        EXPECT_FALSE(View().m_bRestartPressed);
    }
}

TEST_F(WonState, RestartAndNextDoNothing) {
    Command(ID_GAME_RESTART);
    ExpectUnchanged();
    Command(ID_LEVEL_NEXT);
    ExpectUnchanged();
}

// Going back lowers m_nLevel but not m_nMaxLevel.
TEST_F(WonState, PreviousLoadsTheLevelBeforeAndEndsIt) {
    Command(ID_LEVEL_PREVIOUS);
    EXPECT_FALSE(View().m_bWon);
    EXPECT_EQ(View().m_nLevel, 1);
    EXPECT_EQ(View().m_nMaxLevel, 2);
    EXPECT_EQ(View().m_nMoves, 0);
    EXPECT_EQ(BoardRows(View().m_board), kSecondLevel);
}

TEST_F(WonState, ResetGameStartsOver) {
    platform::testing::SetMessageBoxHandler([](const char*, const char*, UINT) { return IDYES; });
    Command(ID_GAME_RESET);
    EXPECT_FALSE(View().m_bWon);
    EXPECT_EQ(View().m_nLevel, 1);
    EXPECT_EQ(View().m_nMaxLevel, 1);
    EXPECT_EQ(View().m_nScore, 0);
    EXPECT_EQ(View().m_nPar, 4);
    EXPECT_EQ(BoardRows(View().m_board), kSecondLevel);
}

// Commands do not stop a running cycle: its next tick is a rest step on the
// fresh board.
const Rows kPairAndRunner = WallsWith({{1, "9aa9999999"}, {3, "9c00000009"}});

// Restart sets the direction to 0 while the timer keeps running. The one tick left removes the
// fresh aa pair and, with no direction, leaves the c in column 1.
TEST_F(ViewTest, RestartDuringACycleRunsOneMatchPassWithoutSliding) {
    WriteLevel(1, kPairAndRunner, 3);
    Start();
    Key(VK_RIGHT);
    Tick();
    ASSERT_TRUE(View().m_board.m_bMoving);

    Command(ID_GAME_RESTART);
    EXPECT_EQ(BoardRows(View().m_board), kPairAndRunner);
    EXPECT_EQ(View().m_nLastDirection, 0);
    EXPECT_EQ(Settle(), 1);
    EXPECT_EQ(BoardRows(View().m_board), WallsWith({{1, "9009999999"}, {3, "9c00000009"}}));
    EXPECT_EQ(View().m_nMoves, 0);
}

struct LevelCommandCase {
    const char* name;
    int startLevel;
    UINT command;
    int targetLevel;
};

void PrintTo(const LevelCommandCase& c, std::ostream* os) {
    *os << c.name;
}

const LevelCommandCase kLevelCommandCases[] = {
    {"Next", 1, ID_LEVEL_NEXT, 2},
    {"Previous", 2, ID_LEVEL_PREVIOUS, 1},
};

class LevelCommandDuringCycle : public ViewTest,
                                public ::testing::WithParamInterface<LevelCommandCase> {};

// The fresh board's pair vanishes at the next tick, and the board then slides
// in the old direction without a move being counted.
TEST_P(LevelCommandDuringCycle, FreshBoardSlidesInTheOldDirection) {
    // The start level holds a lone c, so the press has something to slide and no pair to clear.
    // The load resets the moves but keeps VK_RIGHT, so the fresh c travels from column 1 to column
    // 8 while the count stays 0.
    const LevelCommandCase& c = GetParam();
    WriteLevel(c.startLevel, WallsWith({{5, "9c00000009"}}), 3);
    WriteLevel(c.targetLevel, kPairAndRunner, 3);
    WriteProgress(c.startLevel, 2, 0);
    Start();
    Key(VK_RIGHT);
    Tick();

    Command(c.command);
    EXPECT_EQ(View().m_nLevel, c.targetLevel);
    EXPECT_EQ(View().m_nLastDirection, VK_RIGHT);
    Tick();
    EXPECT_TRUE(TimerRunning());
    Settle();
    EXPECT_EQ(BoardRows(View().m_board), WallsWith({{1, "9009999999"}, {3, "90000000c9"}}));
    EXPECT_EQ(View().m_nMoves, 0);
    EXPECT_EQ(View().m_nLevel, c.targetLevel);
}

INSTANTIATE_TEST_SUITE_P(View, LevelCommandDuringCycle, ::testing::ValuesIn(kLevelCommandCases),
                         CaseName());

// Progress allows levels up to 4, but level 2 has no file. The failed load leaves level 1 on the
// board and lowers m_nMaxLevel from 4 to 1.
TEST_F(ViewTest, NextLevelWhoseFileIsGoneWinsOnTheCurrentLevel) {
    WriteLevel(1, kSecondLevel, 3);
    WriteProgress(1, 4, 0);
    Start();
    Command(ID_LEVEL_NEXT);
    EXPECT_TRUE(View().m_bWon);
    EXPECT_EQ(View().m_nLevel, 1);
    EXPECT_EQ(View().m_nMaxLevel, 1);
    EXPECT_EQ(BoardRows(View().m_board), kSecondLevel);
}

} // namespace
