// Keys and clicks: the guard, move counting, the level keys, the buttons'
// hit rectangles and the highlights.
#include "view_fixture.h"

#include "platform/testing.h"

namespace {

// A green block that can travel in every direction.
const Rows kOpenLevel = {"9999999999", "9000000009", "9000000009", "9000000009", "9000a00009",
                         "9000000009", "9000000009", "9000000009", "900000000c", "9999999999"};

TEST_F(ViewTest, KeysAreRefusedWhileATileMovedInTheLastTick) {
    WriteLevel(1, kOpenLevel, 3);
    WriteLevel(2, kOpenLevel, 3);
    WriteProgress(1, 2, 0);
    Start();
    Key(VK_LEFT);
    Tick();
    ASSERT_TRUE(View().m_board.m_bMoving);
    for (UINT key : {UINT(VK_RIGHT), UINT('N'), UINT('R')})
        Key(key);
    Click(430, 200);
    EXPECT_EQ(View().m_nMoves, 1);
    EXPECT_EQ(View().m_nLevel, 1);
    EXPECT_EQ(View().m_nLastDirection, VK_LEFT);
    EXPECT_FALSE(View().m_bRightPressed);

    Settle();
    Key(VK_RIGHT);
    EXPECT_EQ(View().m_nMoves, 2) << "accepted again once everything rests";
}

// Auto-repeat sends one key-down after another; each one that arrives before
// the first tick is a press of its own.
TEST_F(ViewTest, RepeatedKeyBeforeTheFirstTickCountsEachTime) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(View().m_nMoves, 2);
    Tick();
    Key(VK_UP);
    EXPECT_EQ(View().m_nMoves, 2) << "refused once a tile has moved";
}

// Both slides apply before any tile moves; the tile then steps on both axes
// at once toward its final cell.
TEST_F(ViewTest, SecondArrowBeforeTheFirstTickMovesDiagonally) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    Key(VK_LEFT);
    Key(VK_UP);
    const CTile* pBlock = View().m_board.m_cells[1][1].m_pTile;
    ASSERT_EQ(pBlock->GetKind(), TILE_GREEN);
    Tick();
    EXPECT_EQ(pBlock->GetX(), 4 * TILE_SIZE - SETTLE_STEP);
    EXPECT_EQ(pBlock->GetY(), 4 * TILE_SIZE - SETTLE_STEP);
    EXPECT_EQ(View().m_nMoves, 2);
    EXPECT_EQ(View().m_nLastDirection, VK_UP);
    EXPECT_TRUE(View().m_bLeftPressed);
    EXPECT_TRUE(View().m_bUpPressed);
}

TEST_F(ViewTest, OtherKeysChangeNothing) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    for (UINT key : {UINT('A'), UINT('X'), UINT(VK_SPACE), UINT(VK_RETURN), UINT('n')})
        Key(key);
    EXPECT_EQ(View().m_nMoves, 0);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(BoardRows(View().m_board), kOpenLevel);
}

struct LevelKeyCase {
    const char* name;
    int level, maxLevel;
    UINT key;
    int wantLevel, wantMoves;
};

void PrintTo(const LevelKeyCase& c, std::ostream* os) {
    *os << c.name;
}

const LevelKeyCase kLevelKeyCases[] = {
    {"NextBelowTheHighest", 1, 2, 'N', 2, 0}, {"NextAtTheHighest", 2, 2, 'N', 2, 3},
    {"PreviousAboveOne", 2, 2, 'P', 1, 0},    {"PreviousAtOne", 1, 2, 'P', 1, 3},
    {"RestartReloads", 2, 2, 'R', 2, 0},
};

class LevelKeys : public ViewTest, public ::testing::WithParamInterface<LevelKeyCase> {};

TEST_P(LevelKeys, MoveCountFollowsTheLoad) {
    const LevelKeyCase& c = GetParam();
    WriteLevel(1, kOpenLevel, 3);
    WriteLevel(2, WallsWith({{4, "9b00000009"}}), 3);
    WriteProgress(c.level, c.maxLevel, 0);
    Start();
    for (int i = 0; i < 3; ++i) {
        Key(VK_LEFT);
        Settle();
    }
    Key(c.key);
    EXPECT_EQ(View().m_nLevel, c.wantLevel);
    EXPECT_EQ(View().m_nMoves, c.wantMoves);
    EXPECT_FALSE(View().m_bRestartPressed) << "a successful load clears the highlight";
    EXPECT_FALSE(TimerRunning()) << "a level key starts no cycle";
}

INSTANTIATE_TEST_SUITE_P(View, LevelKeys, ::testing::ValuesIn(kLevelKeyCases), CaseName());

TEST_F(ViewTest, RestartKeyOnAVanishedFileKeepsTheButtonPressed) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    RemoveLevel(1);
    Key('R');
    EXPECT_TRUE(View().m_bWon);
    EXPECT_TRUE(View().m_bRestartPressed);
    Release();
    EXPECT_FALSE(View().m_bRestartPressed);
}

enum class Hit { None, Left, Right, Up, Down, Restart };

struct ClickCase {
    int x, y;
    Hit hit;
};

// The edges of the hit rectangles: right and bottom edges are outside.
const ClickCase kClickCases[] = {
    {385, 196, Hit::Up},      {416, 155, Hit::Up},      {417, 160, Hit::None},
    {400, 197, Hit::None},    {350, 190, Hit::Left},    {382, 190, Hit::None},
    {337, 270, Hit::Restart}, {464, 301, Hit::Restart}, {465, 301, Hit::None},
    {420, 190, Hit::Right},   {451, 221, Hit::Right},   {385, 225, Hit::Down},
    {416, 256, Hit::Down},    {400, 210, Hit::None},    {100, 100, Hit::None},
};

UINT KeyOf(Hit hit) {
    switch (hit) {
    case Hit::Left:
        return VK_LEFT;
    case Hit::Right:
        return VK_RIGHT;
    case Hit::Up:
        return VK_UP;
    case Hit::Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

TEST_F(ViewTest, ClickOnAButtonIsThePressOfItsKey) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        View().m_nMoves = 5;
        View().m_nLastDirection = 0;
        Click(c.x, c.y);
        switch (c.hit) {
        case Hit::None:
            EXPECT_EQ(View().m_nMoves, 5);
            EXPECT_EQ(View().m_nLastDirection, 0);
            EXPECT_FALSE(TimerRunning());
            break;
        case Hit::Restart:
            EXPECT_EQ(View().m_nMoves, 0);
            EXPECT_FALSE(TimerRunning());
            break;
        default:
            EXPECT_EQ(View().m_nMoves, 6);
            EXPECT_EQ(View().m_nLastDirection, int(KeyOf(c.hit)));
            EXPECT_TRUE(TimerRunning());
            break;
        }
        Settle();
        Release();
    }
}

// The view's class takes double clicks, so the second press of one arrives as
// a double-click message, which the view leaves alone: a double click is one
// move, where two clicks before the first tick are two.
TEST_F(ViewTest, ADoubleClickOnAnArrowIsOneMove) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    platform::testing::SendClick(&View(), 400, 170, /*doubleClick=*/true);
    EXPECT_EQ(View().m_nMoves, 1);
    Settle();

    platform::testing::SendClick(&View(), 400, 240);
    platform::testing::SendClick(&View(), 400, 240);
    EXPECT_EQ(View().m_nMoves, 3);
}

TEST_F(ViewTest, ArrowHighlightLastsUntilTheReleaseOrTheRestStep) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    Click(360, 200);
    EXPECT_TRUE(View().m_bLeftPressed);
    Release();
    EXPECT_FALSE(View().m_bLeftPressed) << "released";
    EXPECT_TRUE(TimerRunning()) << "the release does not stop the cycle";
    Settle();

    // Released outside the view: only the rest step clears it.
    Click(430, 200);
    EXPECT_TRUE(View().m_bRightPressed);
    while (TimerRunning()) {
        EXPECT_TRUE(View().m_bRightPressed);
        Tick();
    }
    EXPECT_FALSE(View().m_bRightPressed);
}

TEST_F(ViewTest, RestStepLeavesTheRestartHighlight) {
    WriteLevel(1, kOpenLevel, 3);
    Start();
    View().m_bRestartPressed = true;
    Key(VK_DOWN);
    Settle();
    EXPECT_TRUE(View().m_bRestartPressed);
}

} // namespace
