// Random levels played twice: key by key through the game view's timed settle
// cycle, and through the replay of the level tools on the same file. After
// every move both must hold the same board and move count, and a clear must
// end the game on the same move. The level set has one level, so a clear
// enters the won state and leaves the cleared board in view.
#include "random_level.h"

#include "game/level_file.h"
#include "game/progress_file.h"
#include "platform/testing.h"
#include "support/board_rows.h"
#include "support/game_folder.h"
#include "tools/levels/level_source.h"
#include "tools/levels/moves.h"
#include "tools/levels/replay.h"
#include "view/game_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr const char* kLevelPath = "levels/level1.lvl";
constexpr int kBoardsPerGroup = 50;
constexpr int kTickLimit = 1000;

UINT KeyOf(char letter) {
    switch (letter) {
    case 'L':
        return VK_LEFT;
    case 'R':
        return VK_RIGHT;
    case 'U':
        return VK_UP;
    default:
        return VK_DOWN;
    }
}

bool SameKinds(const CBoard& board, const levelkit::CPosition& position) {
    return testing_rows::RowsOf(board) == testing_rows::RowsOf(position);
}

bool TilesInPlace(const CBoard& board) {
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            const CTile* pTile = board.m_cells[c][r].m_pTile;
            if (pTile->GetX() != c * TILE_SIZE || pTile->GetY() != r * TILE_SIZE)
                return false;
        }
    }
    return true;
}

// Any grid with Kind(c, r), one row per line.
template <class Grid> std::string Picture(const Grid& grid) {
    std::string text;
    for (const std::string& row : testing_rows::RowsOf(grid))
        text += row + '\n';
    return text;
}

// One seed's level: both plays and their comparison. Check() returns an empty
// string when the two agree, otherwise what went wrong first.
class CCrossPlay {
public:
    explicit CCrossPlay(const RandomCase& level) : m_level(level) {}

    std::string Check() {
        std::ofstream(kLevelPath, std::ios::binary) << m_level.levelText;
        progressfile::Remove(progressfile::kPath);
        if (std::string problem = Replay(); !problem.empty())
            return problem;
        StartView();
        return PlayView();
    }

private:
    // The replay of `zunt-levels play`, keeping the position after each move.
    std::string Replay() {
        if (!levelkit::LoadLevelPosition(kLevelPath, m_start, m_nPar))
            return "the replay cannot read the level";
        std::vector<rules::Direction> moves;
        std::size_t bad = 0;
        if (!levelkit::ParseMoves(m_level.moves, moves, bad))
            return "the replay refuses the moves";
        levelkit::CPosition position = m_start;
        m_result = levelkit::Replay(position, moves,
                                    [this](int, rules::Direction, const levelkit::CPosition& now) {
                                        m_afterMove.push_back(now);
                                    });
        return "";
    }

    void StartView() {
        m_pHost = std::make_unique<CWnd>();
        m_pHost->Create(nullptr, "host", WS_OVERLAPPED, CRect(0, 0, 495, 371), nullptr, 0);
        m_pView = std::make_unique<CGameView>();
        m_pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 495, 371), m_pHost.get(),
                        AFX_IDW_PANE_FIRST);
    }

    std::string PlayView() {
        CGameView& view = *m_pView;
        if (!SameKinds(view.m_board, m_start))
            return Mismatch("the loaded boards differ", m_start);
        if (view.m_nPar != m_nPar)
            return "the view reads par " + std::to_string(view.m_nPar) + ", the replay " +
                   std::to_string(m_nPar);
        const int nMoves = int(m_level.moves.size());
        for (int i = 0; i < nMoves; ++i) {
            const bool bPlayed = i < m_result.nMovesMade;
            Key(m_level.moves[i]);
            if (!bPlayed) {
                // The replay stopped at the clear; the won view takes no key.
                if (TimerRunning() || view.m_nMoves != m_result.nMovesMade ||
                    !SameKinds(view.m_board, m_afterMove.back()))
                    return At(i, "the won view took a key");
                continue;
            }
            if (std::string problem = Settle(); !problem.empty())
                return At(i, problem);
            const levelkit::CPosition& expected = m_afterMove[i];
            if (!SameKinds(view.m_board, expected))
                return At(i, Mismatch("the boards differ", expected));
            if (view.m_nMoves != i + 1)
                return At(i, "the view counts " + std::to_string(view.m_nMoves) + " moves");
            const bool bClearedNow = m_result.bCleared && i + 1 == m_result.nMovesMade;
            if (view.m_bWon != bClearedNow)
                return At(i, bClearedNow ? "the replay cleared the level, the view did not win"
                                         : "the view won, the replay did not clear the level");
            if (view.m_nLevel != 1)
                return At(i, "the view left level 1");
        }
        return "";
    }

    void Key(char letter) { m_pView->SendMessage(WM_KEYDOWN, KeyOf(letter), MAKELPARAM(1, 0)); }

    bool TimerRunning() const {
        return platform::testing::IsTimerRunning(m_pView.get(), SETTLE_TIMER_ID);
    }

    // Ticks until the cycle ends. A tick after which no tile moved ran the
    // rest step, so every tile must have been on its cell before that tick;
    // when the timer stops, every tile must be on its cell.
    std::string Settle() {
        for (int nTicks = 0; TimerRunning(); ++nTicks) {
            if (nTicks == kTickLimit)
                return "the settle cycle did not end";
            const bool bInPlace = TilesInPlace(m_pView->m_board);
            m_pView->SendMessage(WM_TIMER, SETTLE_TIMER_ID);
            if (!m_pView->m_board.m_bMoving && !bInPlace)
                return "a rest step ran with a tile off its cell";
        }
        if (!TilesInPlace(m_pView->m_board))
            return "the cycle ended with a tile off its cell";
        return "";
    }

    std::string Mismatch(const std::string& what, const levelkit::CPosition& expected) const {
        return what + "\nview:\n" + Picture(m_pView->m_board) + "replay:\n" + Picture(expected);
    }

    std::string At(int i, const std::string& what) const {
        return "move " + std::to_string(i + 1) + " (" + m_level.moves[i] + "): " + what;
    }

    const RandomCase& m_level;
    levelkit::CPosition m_start;
    int m_nPar = 0;
    levelkit::ReplayResult m_result;
    std::vector<levelkit::CPosition> m_afterMove;
    std::unique_ptr<CWnd> m_pHost;
    std::unique_ptr<CGameView> m_pView;
};

// Each case plays the boards of one group of consecutive seeds in a temporary
// folder of its own.
class CrossCheck : public ::testing::TestWithParam<int> {
    testsupport::CGameFolder m_folder{"zunt-crosscheck"};
};

TEST_P(CrossCheck, ViewAndReplayAgree) {
    const int nFirstSeed = GetParam() * kBoardsPerGroup + 1;
    for (int seed = nFirstSeed; seed < nFirstSeed + kBoardsPerGroup; ++seed) {
        const RandomCase level = MakeRandomCase(std::uint32_t(seed));
        const std::string problem = CCrossPlay(level).Check();
        EXPECT_TRUE(problem.empty())
            << problem << "\nseed " << seed << ", moves " << level.moves << ", level:\n"
            << level.levelText;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrossCheck, ::testing::Range(0, 10));

} // namespace

int main(int argc, char** argv) {
    platform::testing::InitOffscreen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
