// Start-up from the saved progress, the window's destruction, and Reset Game.
#include "view_fixture.h"

#include "game/progress_file.h"
#include "platform/testing.h"
#include "res/resource.h"

#include <string>

namespace {

// The two boards differ in row and kind of tile, so the board alone tells which level was loaded.
const Rows kLevelOne = WallsWith({{2, "9a00000009"}});
const Rows kLevelThree = WallsWith({{5, "9000c00009"}});

// No test here saves -100, so a field that Read does not fill fails the comparison instead of
// passing as a default.
struct Progress {
    int level = -100, maxLevel = -100, score = -100;
};

Progress ReadProgress() {
    Progress p;
    progressfile::Read(progressfile::kPath, p.level, p.maxLevel, p.score);
    return p;
}

TEST_F(ViewTest, WindowHasASunkenEdgeAndNoBorder) {
    WriteLevel(1, kLevelOne, 7);
    Start();
    EXPECT_NE(View().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(View().GetStyle() & WS_BORDER, 0u);
    EXPECT_NE(View().GetStyle() & WS_CHILD, 0u);
}

// No progress file is written first, so level 1, maximum 1 and score 0 are the starting values.
// The par of 7 comes from the level file.
TEST_F(ViewTest, FirstStartLoadsLevelOne) {
    WriteLevel(1, kLevelOne, 7);
    Start();
    EXPECT_EQ(View().m_nLevel, 1);
    EXPECT_EQ(View().m_nMaxLevel, 1);
    EXPECT_EQ(View().m_nScore, 0);
    EXPECT_EQ(View().m_nMoves, 0);
    EXPECT_EQ(View().m_nPar, 7);
    EXPECT_EQ(View().m_nLastDirection, 0);
    EXPECT_FALSE(View().m_bWon);
    EXPECT_EQ(BoardRows(View().m_board), kLevelOne);
    EXPECT_FALSE(TimerRunning());
}

// The saved level may lie below the saved maximum and the score may be negative; all three come
// back as stored. Level 2 has no file, and resuming level 3 does not need it.
TEST_F(ViewTest, StartResumesTheSavedLevel) {
    WriteLevel(1, kLevelOne, 7);
    WriteLevel(3, kLevelThree, 9);
    WriteProgress(3, 5, -12);
    Start();
    EXPECT_EQ(View().m_nLevel, 3);
    EXPECT_EQ(View().m_nMaxLevel, 5);
    EXPECT_EQ(View().m_nScore, -12);
    EXPECT_EQ(View().m_nPar, 9);
    EXPECT_EQ(BoardRows(View().m_board), kLevelThree);
}

// Nothing to play: the won state on level 0 over the empty tiles that the
// view made before any level.
TEST_F(ViewTest, StartWithoutLevelOneIsWonOnLevelZero) {
    Start();
    EXPECT_TRUE(View().m_bWon);
    EXPECT_EQ(View().m_nLevel, 0);
    EXPECT_EQ(View().m_nMaxLevel, 0);
    EXPECT_EQ(View().m_nPar, 0);
    // Even with no level loaded, each cell has a tile object to ask, still at pixel (0, 0) rather
    // than at its cell's place.
    for (const auto& column : View().m_board.m_cells) {
        for (const CCell& cell : column) {
            EXPECT_EQ(cell.m_pTile->GetKind(), TILE_EMPTY);
            EXPECT_EQ(cell.m_pTile->GetX(), 0);
            EXPECT_EQ(cell.m_pTile->GetY(), 0);
        }
    }
}

// The saved progress never points below level 1, so the game resumes once
// the level files are there.
TEST_F(ViewTest, GameWonWithoutLevelFilesIsSavedOnLevelOne) {
    // In memory the level and the maximum are 0; the save on destruction writes both as 1.
    Start();
    ASSERT_EQ(View().m_nLevel, 0);
    DestroyWindow();
    const Progress saved = ReadProgress();
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.maxLevel, 1);
}

// The press is not followed by a tick, so the window goes while the timer still runs. The level is
// not cleared, so the score is saved as it was, 40.
TEST_F(ViewTest, DestroyingTheWindowStopsTheCycleAndSavesProgress) {
    WriteLevel(1, kLevelOne, 7);
    WriteLevel(2, kLevelThree, 9);
    WriteProgress(2, 2, 40);
    Start();
    Key(VK_RIGHT);
    ASSERT_TRUE(TimerRunning());
    DestroyWindow();
    EXPECT_FALSE(TimerRunning());
    const Progress saved = ReadProgress();
    EXPECT_EQ(saved.level, 2);
    EXPECT_EQ(saved.maxLevel, 2);
    EXPECT_EQ(saved.score, 40);
}

// Playing level 3 of 4 with a saved file and one move made.
class ResetGame : public ViewTest {
protected:
    // The lone c slides from column 4 to column 1 and has no partner, so level 3 goes on with one
    // move and VK_LEFT as the last direction. These values and the score of 25 differ from the
    // starting ones, so a reset or a reload shows.
    void SetUp() override {
        ViewTest::SetUp();
        WriteLevel(1, kLevelOne, 7);
        WriteLevel(3, kLevelThree, 9);
        WriteProgress(3, 4, 25);
        Start();
        Key(VK_LEFT);
        Settle();
    }
    void AnswerWith(int answer) {
        platform::testing::SetMessageBoxHandler(
            [this, answer](const char* text, const char* caption, UINT type) {
                m_text = text;
                m_caption = caption != nullptr ? caption : "";
                m_type = type;
                return answer;
            });
    }

    std::string m_text, m_caption;
    UINT m_type = 0;
};

TEST_F(ResetGame, AsksWithAYesNoWarning) {
    AnswerWith(IDNO);
    Command(ID_GAME_RESET);
    EXPECT_EQ(m_text, "Warning! This will reset all your saved data!");
    EXPECT_EQ(m_caption, "Zunt");
    // The type is compared whole, not as a bit test, so an added icon or default-button flag fails
    // too.
    EXPECT_EQ(m_type, UINT(MB_YESNO));
}

TEST_F(ResetGame, NoChangesNothing) {
    AnswerWith(IDNO);
    const Rows before = BoardRows(View().m_board);
    Command(ID_GAME_RESET);
    EXPECT_TRUE(ProgressExists());
    EXPECT_EQ(View().m_nLevel, 3);
    EXPECT_EQ(View().m_nMaxLevel, 4);
    EXPECT_EQ(View().m_nScore, 25);
    EXPECT_EQ(View().m_nMoves, 1);
    EXPECT_EQ(View().m_nLastDirection, VK_LEFT);
    EXPECT_EQ(BoardRows(View().m_board), before);
}

// The file is gone while the window still exists. Destroying the window then saves again, which
// creates a new file with the starting values.
TEST_F(ResetGame, YesStartsOverAndRemovesTheFileAtOnce) {
    AnswerWith(IDYES);
    Command(ID_GAME_RESET);
    EXPECT_FALSE(ProgressExists());
    EXPECT_EQ(View().m_nLevel, 1);
    EXPECT_EQ(View().m_nMaxLevel, 1);
    EXPECT_EQ(View().m_nScore, 0);
    EXPECT_EQ(View().m_nMoves, 0);
    EXPECT_EQ(View().m_nPar, 7);
    EXPECT_EQ(View().m_nLastDirection, 0);
    EXPECT_EQ(BoardRows(View().m_board), kLevelOne);

    DestroyWindow();
    const Progress saved = ReadProgress();
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.maxLevel, 1);
    EXPECT_EQ(saved.score, 0);
}

} // namespace

namespace {

// Every non-empty tile and every button holds a bitmap, so a tile left behind
// shows in the count of live drawing objects.
TEST_F(ViewTest, ViewReleasesItsTilesWithOrWithoutAWindow) {
    WriteLevel(1, WallsWith({}), 3);
    const int before = platform::LiveGdiObjectCount();
    {
        // The level loads without a window: 10 x 10 wall tiles hold 100 bitmaps, and the five
        // buttons hold 10, a normal and a pressed one each.
        CGameView neverShown;
        EXPECT_GE(platform::LiveGdiObjectCount(), before + 100 + 10);
    }
    EXPECT_EQ(platform::LiveGdiObjectCount(), before) << "a view that never had a window";

    Start();
    const int started = platform::LiveGdiObjectCount();
    DestroyWindow();
    EXPECT_EQ(platform::LiveGdiObjectCount(), started - 100) << "the 100 wall tiles go";
}

} // namespace
