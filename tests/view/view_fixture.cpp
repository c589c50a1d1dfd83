/*
 * Helpers that put a game view in a known state and drive it the way a player would. Level and
 * progress files are written first, Start then builds the view, and keys, clicks and ticks reach
 * it through SendMessage, which returns only once the message is handled, so a test can look at
 * the board straight afterwards. Start must come before the helpers that send a message or ask
 * about the timer, since they all go through m_pView.
 */
#include "view_fixture.h"

#include "game/progress_file.h"
#include "platform/testing.h"
#include "support/board_rows.h"

Rows BoardRows(const CBoard& board) {
    const testing_rows::Rows rows = testing_rows::RowsOf(board);
    return Rows(rows.begin(), rows.end());
}

// Rows not named stay solid walls. The row number indexes the board directly, so it must lie
// between 0 and BOARD_SIZE - 1; a row given twice keeps the last codes.
Rows WallsWith(std::initializer_list<std::pair<int, std::string>> rows) {
    Rows board(BOARD_SIZE, std::string(BOARD_SIZE, '9'));
    for (const auto& [row, codes] : rows)
        board[row] = codes;
    return board;
}

void ViewTest::WriteLevel(int level, const Rows& rows, int par) {
    m_folder.WriteLevel(level, rows, par, "\n");
}

void ViewTest::RemoveLevel(int level) {
    m_folder.RemoveLevel(level);
}

void ViewTest::WriteProgress(int level, int maxLevel, int score) {
    progressfile::Write(progressfile::kPath, level, maxLevel, score);
}

bool ViewTest::ProgressExists() const {
    return m_folder.ReadProgress().has_value();
}

void ViewTest::TearDown() {
    platform::testing::SetMessageBoxHandler(nullptr);
}

// The host is a plain pop-up, so that its client area, which holds the view,
// is as large as the host where the window system draws a caption too.
CGameView& ViewTest::Start() {
    m_pHost = std::make_unique<CWnd>();
    m_pHost->Create(nullptr, "host", WS_POPUP, CRect(0, 0, 495, 371), nullptr, 0);
    m_pView = std::make_unique<CGameView>();
    m_pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 495, 371), m_pHost.get(),
                    AFX_IDW_PANE_FIRST);
    return *m_pView;
}

void ViewTest::DestroyWindow() {
    m_pView->DestroyWindow();
}

bool ViewTest::TimerRunning() const {
    return platform::testing::IsTimerRunning(m_pView.get(), SETTLE_TIMER_ID);
}

void ViewTest::Tick() {
    m_pView->SendMessage(WM_TIMER, SETTLE_TIMER_ID);
}

// The timer is asked before each tick, so the count includes the tick that stops it, and is 0 when
// no timer runs. A slide of eight cells gives 17.
int ViewTest::Settle() {
    constexpr int kLimit = 1000;
    int ticks = 0;
    while (TimerRunning()) {
        // Ends a cycle that would otherwise hang the test run: pass 1001 records a failure and
        // leaves without another tick.
        if (++ticks > kLimit) {
            ADD_FAILURE() << "the settle cycle did not end";
            break;
        }
        Tick();
    }
    return ticks;
}

void ViewTest::Key(UINT nChar) {
    m_pView->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(1, 0));
}

void ViewTest::Click(int x, int y) {
    m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(WORD(x), WORD(y)));
}

void ViewTest::Release() {
    m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
}

void ViewTest::Command(UINT nID) {
    m_pView->SendMessage(WM_COMMAND, nID, 0);
}
