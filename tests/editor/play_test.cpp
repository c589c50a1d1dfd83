// Play Solution: the game's settle animation and chains on the editor's
// board, and the drawn board back afterwards or as soon as the user acts.
#include "editor_fixture.h"

#include "editor/res/edit_resource.h"
#include "platform/testing.h"
#include "tools/levels/moves.h"
#include "tools/levels/replay.h"

namespace pt = platform::testing;

namespace edittest {
namespace {

class PlayTest : public CEditorTest {
protected:
    void SetUp() override {
        CEditorTest::SetUp();
        Start();
    }
    // A timer tick as the platform delivers it.
    void Tick() { View().SendMessage(WM_TIMER, PLAY_TIMER_ID); }
    void Play(const Rows& rows) {
        OpenBoard(rows);
        ASSERT_TRUE(WaitForAnswer());
        ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_LEVEL_PLAY_SOLUTION));
        ASSERT_TRUE(View().m_bPlaying);
    }
    bool PlayItemEnabled() const {
        for (const pt::MenuEntry& entry : pt::MenuEntries(&Frame()))
            if (entry.nID == ID_LEVEL_PLAY_SOLUTION)
                return entry.bEnabled;
        ADD_FAILURE() << "no Play Solution item";
        return false;
    }
    int InnerBlocks() const {
        int n = 0;
        for (int r = INNER_FIRST; r <= INNER_LAST; ++r)
            for (int c = INNER_FIRST; c <= INNER_LAST; ++c)
                n += IsBlockKind(View().m_board.Kind(c, r)) ? 1 : 0;
        return n;
    }
    // Every tile of the kind drawn in its cell, at rest there.
    bool ShowsDrawnBoard() const {
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r) {
                const CTile* pTile = View().m_board.m_cells[c][r].m_pTile;
                if (pTile->GetKind() != View().m_doc.Kind(c, r) || pTile->GetX() != c * TILE_SIZE ||
                    pTile->GetY() != r * TILE_SIZE)
                    return false;
            }
        return true;
    }
};

TEST_F(PlayTest, TheSolutionPlaysWithTheSettleStepsAndTheBoardComesBack) {
    Play(PairBoard());
    EXPECT_EQ(View().m_answer.moves, "L");
    EXPECT_TRUE(pt::IsTimerRunning(&View(), PLAY_TIMER_ID));
    EXPECT_EQ(pt::TimerInterval(&View(), PLAY_TIMER_ID), PLAY_INTERVAL);
    // The left green block now belongs to (1, 4) and is drawn from where it
    // was, 16 pixels nearer each tick.
    const CTile* pTile = View().m_board.m_cells[1][4].m_pTile;
    EXPECT_EQ(pTile->GetX(), 3 * TILE_SIZE);
    Tick();
    EXPECT_EQ(pTile->GetX(), 3 * TILE_SIZE - PLAY_STEP);

    int ticks = 1;
    bool bSawCleared = false;
    while (View().m_bPlaying && ticks < 1000) {
        Tick();
        ++ticks;
        bSawCleared = bSawCleared || InnerBlocks() == 0;
    }
    EXPECT_TRUE(bSawCleared);
    EXPECT_FALSE(View().m_bPlaying);
    EXPECT_FALSE(pt::IsTimerRunning(&View(), PLAY_TIMER_ID));
    EXPECT_TRUE(ShowsDrawnBoard());
    EXPECT_EQ(Drawn(), PairBoard());
    EXPECT_FALSE(View().m_doc.m_bModified);
}

TEST_F(PlayTest, AChainSlidesAgainAfterEachMatch) {
    // Left: b a a b meet, the a pair goes, the board slides on, the b pair
    // meets and goes.
    Play(Room({"", "", "", "0b0a0a0b"}));
    ASSERT_EQ(View().m_answer.moves.size(), 1u);
    std::vector<int> blocksLeft{InnerBlocks()};
    for (int ticks = 0; View().m_bPlaying && ticks < 1000; ++ticks) {
        Tick();
        if (View().m_bPlaying && InnerBlocks() != blocksLeft.back())
            blocksLeft.push_back(InnerBlocks());
    }
    EXPECT_EQ(blocksLeft, (std::vector<int>{4, 2, 0}));
}

TEST_F(PlayTest, AnyKeyOrClickStopsThePlaybackAndChangesNothingElse) {
    struct Case {
        const char* name;
        std::function<void(CEditView&)> act;
    };
    const Case cases[] = {
        {"a key", [](CEditView& v) { pt::SendKey(&v, 'A'); }},
        {"a left click on the board",
         [](CEditView& v) { pt::SendMouseEvent(&v, WM_LBUTTONDOWN, 40, 40); }},
        {"a right click", [](CEditView& v) { pt::SendMouseEvent(&v, WM_RBUTTONDOWN, 10, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(PairBoard());
        Tick();
        Tick();
        ASSERT_FALSE(ShowsDrawnBoard());
        c.act(View());
        EXPECT_FALSE(View().m_bPlaying);
        EXPECT_FALSE(pt::IsTimerRunning(&View(), PLAY_TIMER_ID));
        EXPECT_TRUE(ShowsDrawnBoard());
        EXPECT_EQ(Drawn(), PairBoard());
    }
}

// Play Solution is greyed while no shortest solution is known: before the
// answer for a new board arrives, and for a board that has none. Neither
// its key nor the command itself plays anything then.
TEST_F(PlayTest, PlaySolutionIsGreyedWhileNoSolutionIsKnown) {
    struct Case {
        const char* what;
        Rows rows;
        bool bSolvable;
    } cases[] = {
        {"one pair", PairBoard(), true},
        {"a lone block", Room({"a"}), false},
    };
    for (const Case& c : cases) {
        OpenBoard(c.rows);
        EXPECT_FALSE(PlayItemEnabled()) << c.what << ", before the answer";
        ASSERT_TRUE(WaitForAnswer());
        EXPECT_EQ(PlayItemEnabled(), c.bSolvable) << c.what;
    }
    pt::SendKey(&View(), VK_F5);
    View().SendMessage(WM_COMMAND, ID_LEVEL_PLAY_SOLUTION);
    EXPECT_FALSE(View().m_bPlaying);
    EXPECT_FALSE(pt::IsTimerRunning(&View(), PLAY_TIMER_ID));
}

// Stepping holds the board at rest after that many moves, chains and all,
// as `zunt-levels play` would leave it; the moves that lose from there are
// known, and stepping back past the start or on past the end stays put.
TEST_F(PlayTest, StepsHoldTheBoardAfterThatManyMovesAndSayWhatLoses) {
    // U lines the three greens up in row 1 (two of them vanish with the
    // third); L first would clear two and strand the third.
    const Rows three{{"9999999999", "90000000a9", "9000000009", "9000000009", "9a000a0009",
                      "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"}};
    OpenBoard(three);
    ASSERT_TRUE(WaitForAnswer());
    const std::string moves = View().m_answer.moves;
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_TRUE(View().m_answer.losingMoves.size() == 2u && (View().m_answer.losingMoves[0] & 1u))
        << "Left loses from the start";

    // The board after the first n moves, played by the search's own rules.
    const auto after = [&](std::size_t n) {
        levelkit::CPosition position = View().m_doc.Position();
        std::vector<rules::Direction> dirs;
        std::size_t bad = 0;
        EXPECT_TRUE(levelkit::ParseMoves(moves.substr(0, n), dirs, bad));
        levelkit::Replay(position, dirs);
        return testing_rows::RowsOf(position);
    };
    const auto shown = [&] { return testing_rows::RowsOf(View().m_board); };

    pt::SendKey(&View(), VK_F8); // from the drawn board: one move on, paused
    EXPECT_TRUE(View().m_bPlaying);
    EXPECT_TRUE(View().m_bPlayPaused);
    EXPECT_EQ(View().m_nPlayNext, 1u);
    EXPECT_EQ(shown(), after(1));
    EXPECT_FALSE(pt::IsTimerRunning(&View(), PLAY_TIMER_ID));
    struct Step {
        UINT nCommand;
        std::size_t nShown;
    };
    const Step steps[] = {{ID_LEVEL_STEP_FORWARD, 2}, {ID_LEVEL_STEP_FORWARD, 2},
                          {ID_LEVEL_STEP_BACK, 1},    {ID_LEVEL_STEP_BACK, 0},
                          {ID_LEVEL_STEP_BACK, 0},    {ID_LEVEL_STEP_FORWARD, 1}};
    for (const Step& step : steps) {
        ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), step.nCommand));
        EXPECT_EQ(View().m_nPlayNext, step.nShown);
        EXPECT_EQ(shown(), after(step.nShown)) << step.nShown << " moves";
    }
    EXPECT_EQ(Drawn(), three) << "the drawn board never changes";

    // Going on from a pause plays the rest with the animation and ends with
    // the board as drawn.
    pt::SendKey(&View(), VK_F6);
    EXPECT_FALSE(View().m_bPlayPaused);
    EXPECT_TRUE(pt::IsTimerRunning(&View(), PLAY_TIMER_ID));
    for (int ticks = 0; View().m_bPlaying && ticks < 1000; ++ticks)
        Tick();
    EXPECT_FALSE(View().m_bPlaying);
    EXPECT_TRUE(ShowsDrawnBoard());
}

// A pause while a move is under way lets it finish, then holds.
TEST_F(PlayTest, APauseFinishesTheMoveUnderWay) {
    Play(Room({"", "", "", "0b0a0a0b"}));
    Tick();
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_LEVEL_PAUSE));
    for (int ticks = 0; pt::IsTimerRunning(&View(), PLAY_TIMER_ID) && ticks < 1000; ++ticks)
        Tick();
    EXPECT_TRUE(View().m_bPlaying);
    EXPECT_EQ(InnerBlocks(), 0) << "the chain ran to its end";
}

} // namespace
} // namespace edittest
