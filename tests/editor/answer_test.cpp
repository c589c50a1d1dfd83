// The answer panel: what the search finds for known boards, the board's own
// problems, and the worker thread: a newer board always wins, and the
// window keeps answering while a search runs.
#include "editor_fixture.h"

#include "editor/answer_text.h"
#include "editor/res/edit_resource.h"
#include "platform/testing.h"
#include "tools/levels/moves.h"
#include "tools/levels/replay.h"

#include <chrono>
#include <thread>

namespace pt = platform::testing;
using levelkit::SearchOutcome;

namespace edittest {
namespace {

class AnswerTest : public CEditorTest {
protected:
    void SetUp() override {
        CEditorTest::SetUp();
        Start();
    }
    std::vector<std::string> Shown() const { return AnswerLines(View().m_answer); }
    std::vector<std::string> Problems() const {
        return BoardProblems(View().m_doc.Position(), &View().m_doc.m_nPar, &View().m_answer);
    }
};

TEST_F(AnswerTest, KnownBoardsGetTheirAnswerInWords) {
    struct Case {
        const char* name;
        Rows rows;
        std::size_t budget;
        SearchOutcome outcome;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a pair",
         PairBoard(),
         EDITOR_BUDGET,
         SearchOutcome::Solved,
         {"1 move", "Cannot be lost", "3 reachable positions"}},
        {"a level that wrong moves spoil",
         Rows{{"9999999999", "9ba0000009", "9000000009", "90000b0009", "9000990009", "9000000009",
               "9000000009", "9a00000009", "90000000b9", "9999999999"}},
         EDITOR_BUDGET,
         SearchOutcome::Solved,
         {"3 moves", "Can be lost: 19 dead-end positions", "23 reachable positions"}},
        {"a lone block",
         Room({"", "", "000a0000"}),
         EDITOR_BUDGET,
         SearchOutcome::NoSolution,
         {"No solution", "9 reachable positions"}},
        {"more positions than the budget",
         BigBoard(),
         1000,
         SearchOutcome::BudgetExceeded,
         {"Gave up after 1001 positions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View().m_nBudget = c.budget;
        OpenBoard(c.rows);
        ASSERT_TRUE(WaitForAnswer());
        EXPECT_EQ(View().m_answer.outcome, c.outcome);
        EXPECT_EQ(Shown(), c.lines);
    }
}

TEST_F(AnswerTest, TheShortestSolutionIsShownAsArrows) {
    OpenBoard(PairBoard());
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_EQ(View().m_answer.moves.size(), 1u);
    View().UpdateWindow();
    pt::ProcessEvents();
    // The solution's arrows sit right of their row numbers, below the words.
    CRect rcClient;
    View().GetClientRect(&rcClient);
    const CRect arrows(ArrowX(0), ANSWER_TOP, ArrowX(0) + ARROW_PITCH, rcClient.bottom);
    int blue = 0;
    for (int y = arrows.top; y < arrows.bottom; ++y)
        for (int x = arrows.left; x < arrows.right; ++x)
            blue += View().m_dcMem.GetPixel(x, y) == RGB(0, 128, 255);
    EXPECT_GT(blue, ARROW_SIZE * 2);
}

TEST_F(AnswerTest, TheBoardsOwnProblemsAreListed) {
    struct Case {
        const char* name;
        Rows rows;
        const char* par;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"nothing inside the border", Room({}), "0", {"No block inside the border"}},
        {"blocks in the border ring that can come in",
         [] {
             Rows rows = Room({});
             rows[0] = "99aa999999";
             return rows;
         }(),
         "1",
         {}},
        {"a lone pink block and a pair",
         Room({"b", "", "0aa"}),
         "1",
         {"Only one pink block: it never vanishes"}},
        {"a par the shortest solution does not take",
         PairBoard(),
         "5",
         {"The file's par is 5, the shortest solution 1"}},
        {"a good level", PairBoard(), "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBoard(c.rows, c.par);
        ASSERT_TRUE(WaitForAnswer());
        EXPECT_EQ(Problems(), c.problems);
    }
}

// A par line holds two characters, so a longer solution gives no par.
TEST(NoParReasonTest, OnlyASolutionOfAtMost99MovesGivesAPar) {
    auto answer = [](SearchOutcome outcome, std::size_t nMoves) {
        levelkit::LevelAnalysis a;
        a.outcome = outcome;
        a.moves.assign(nMoves, 'L');
        return a;
    };
    const std::pair<levelkit::LevelAnalysis, UINT> cases[] = {
        {answer(SearchOutcome::Solved, 1), 0},
        {answer(SearchOutcome::Solved, 99), 0},
        {answer(SearchOutcome::Solved, 100), IDS_REASON_TOO_LONG},
        {answer(SearchOutcome::NoSolution, 0), IDS_REASON_NO_SOLUTION},
        {answer(SearchOutcome::BudgetExceeded, 0), IDS_REASON_GAVE_UP},
        // A breadth-first search that gave up after finding a clear found
        // the shortest one all the same; so did one still running.
        {answer(SearchOutcome::BudgetExceeded, 3), 0},
        {answer(SearchOutcome::Cancelled, 3), 0},
        {answer(SearchOutcome::Cancelled, 0), IDS_REASON_SEARCHING},
    };
    for (const auto& [analysis, reason] : cases)
        EXPECT_EQ(NoParReason(&analysis), reason) << analysis.moves.size() << " moves";
    EXPECT_EQ(NoParReason(nullptr), UINT(IDS_REASON_SEARCHING));
}

// Stones that block a green pair in many ways: twelve moves bring the pair
// together, and the search finds that within a few hundred positions, far
// fewer than it can reach.
Rows StonesAndAPair() {
    return Rows{{"9999999999", "9a00x00x09", "90x000x009", "9000x0x0x9", "9x0000x009", "90x0x00009",
                 "9000x0x0x9", "9x0x00000a", "9000x00009", "9999999999"}};
}

class SaveAnswerTest : public AnswerTest {
protected:
    std::string PathOf(const std::string& name) const { return (m_folder.Path() / name).string(); }
};

// The search walks breadth-first, so a clear it reached before it gave up
// is the nearest: its length is shown, checked against the file's par and
// saved as the par.
TEST_F(SaveAnswerTest, AShortestSolutionFoundBeforeTheSearchGaveUpIsThePar) {
    View().m_nBudget = 300;
    OpenBoard(StonesAndAPair(), "20", "stones.lvl");
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_EQ(View().m_answer.outcome, SearchOutcome::BudgetExceeded);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12 moves", "Gave up after 301 positions"}));
    EXPECT_EQ(Problems(),
              std::vector<std::string>{"The file's par is 20, the shortest solution 12"});
    pt::SendKey(&View(), VK_RIGHT); // the cursor moves: the board is as opened
    View().m_doc.m_bModified = true;
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_FILE_SAVE));
    EXPECT_TRUE(m_boxes.empty()) << "the par is known: nothing to ask";
    EXPECT_EQ(testsupport::ReadBytes(PathOf("stones.lvl")),
              LevelBytes(StonesAndAPair(), "12", "\r\n"));
}

// The shortest solution shows while the rest of the analysis still runs,
// with the count of positions walked so far.
TEST_F(AnswerTest, TheShortestSolutionShowsBeforeTheAnalysisEnds) {
    View().m_nBudget = 500000000;
    OpenBoard(BigBoardSolvedEarly());
    ASSERT_TRUE(RunUntil([this] { return View().m_answer.HasShortest(); }));
    EXPECT_FALSE(View().m_bAnswerKnown) << "the analysis of millions of positions ended already";
    const std::string moves = std::to_string(View().m_answer.moves.size()) + " moves";
    ASSERT_TRUE(RunUntil([this] { return View().m_answer.nReachable > 100000; }));
    const std::vector<std::string> lines = Shown();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], moves);
    EXPECT_EQ(lines[1].rfind("Searching... ", 0), 0u) << lines[1];
    EXPECT_FALSE(View().m_bAnswerKnown);
    EXPECT_EQ(NoParReason(&View().m_answer), 0u) << "the par is known already";
}

// Once the analysis is in: each first move's verdict beside its arrow.
TEST_F(AnswerTest, TheFirstMovesAreJudged) {
    // Left clears two greens and strands the third; Up lines all three up.
    OpenBoard(Rows{{"9999999999", "90000000a9", "9000000009", "9000000009", "9a000a0009",
                    "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"}});
    ASSERT_TRUE(WaitForAnswer());
    std::vector<std::string> verdicts;
    for (const levelkit::FirstMove& move : View().m_answer.firstMoves)
        verdicts.push_back(FirstMoveText(move));
    EXPECT_EQ(verdicts[0], "loses");
    EXPECT_EQ(verdicts[2], "solvable in 2");
    EXPECT_EQ(FirstMoveText(levelkit::FirstMove{levelkit::MoveVerdict::NoChange, 0}),
              "changes nothing");
    EXPECT_EQ(FirstMoveText(levelkit::FirstMove{}), "");
}

// The answer for the old board is ready and posted before the change; it
// must be dropped when it arrives.
TEST_F(AnswerTest, AnAnswerForAnOlderBoardIsNeverShown) {
    OpenBoard(PairBoard());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    View().m_nCursorCol = 1;
    View().m_nCursorRow = 1;
    pt::SendKey(&View(), 'B'); // a lone pink block: no solution
    EXPECT_FALSE(View().m_bAnswerKnown);
    // The first answer shown is the new board's.
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(View().m_answer.outcome, SearchOutcome::NoSolution);
}

TEST_F(AnswerTest, AChangeCancelsALongSearch) {
    View().m_nBudget = 500000000;
    OpenBoard(BigBoard());
    RunUntil([] { return false; }, 300);
    ASSERT_FALSE(View().m_bAnswerKnown);
    OpenBoard(PairBoard());
    // One worker serves both boards, so the pair's answer comes only once
    // the long search has given way.
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(View().m_answer.moves.size(), 1u);
}

TEST_F(AnswerTest, RepaintsAreAnsweredWhileALongSearchRuns) {
    View().m_nBudget = 500000000;
    OpenBoard(BigBoard());
    for (int i = 0; i < 20; ++i) {
        const int before = View().m_nPaints;
        View().Invalidate();
        // Ten ticks of the game's timer: a wide margin on a loaded machine.
        EXPECT_TRUE(RunUntil([&] { return View().m_nPaints > before; }, 200)) << "request " << i;
    }
    EXPECT_FALSE(View().m_bAnswerKnown) << "the search ended too early to show anything";
}

// Copy Solution puts the moves on the clipboard as letters that replay to a
// clear; with no solution known it leaves the clipboard alone.
TEST_F(AnswerTest, CopySolutionPutsTheMovesOnTheClipboard) {
    OpenBoard(Room({"", "", "", "0b0a0a0b"}));
    ASSERT_TRUE(WaitForAnswer());
    pt::SendKey(&View(), 'C', "", false, false, true);
    const std::string copied = pt::ClipboardText();
    EXPECT_EQ(copied, View().m_answer.moves);
    levelkit::CPosition position = View().m_doc.Position();
    std::vector<rules::Direction> moves;
    std::size_t bad = 0;
    ASSERT_TRUE(levelkit::ParseMoves(copied, moves, bad)) << copied;
    EXPECT_TRUE(levelkit::Replay(position, moves).bCleared);
    EXPECT_EQ(Drawn(), Room({"", "", "", "0b0a0a0b"})) << "Ctrl+C places no block";

    OpenBoard(Room({"a"}));
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_EDIT_COPY_SOLUTION));
    EXPECT_EQ(pt::ClipboardText(), copied);
}

} // namespace
} // namespace edittest
