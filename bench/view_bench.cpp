// How long the view takes to draw a busy board and to run one settle tick.
// A paint happens on every 20-millisecond tick, so it should stay far below a
// millisecond.
#include "platform/testing.h"
#include "support/game_folder.h"
#include "view/game_view.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every cell holds a tile that is drawn: blocks of all three colours, stones
// and walls, so that a paint draws 100 tiles and 5 buttons.
const char* const kBusyLevel[] = {"9999999999", "9abcabcab9", "9bcxbcabc9", "9cabcaxca9",
                                  "9abcabcab9", "9bcabcabc9", "9cabxabca9", "9abcabcab9",
                                  "9bcabcabc9", "9999999999"};

class CBenchView : public CGameView {
public:
    using CGameView::DrawPicture;
};

// A view on the busy level, played in a temporary folder, with its window.
class ViewOnBusyBoard {
public:
    ViewOnBusyBoard() {
        m_folder.WriteLevel(1, kBusyLevel, 10);
        m_host.Create(nullptr, "bench", WS_OVERLAPPED, CRect(0, 0, 495, 371), nullptr, 0);
        m_pView = std::make_unique<CBenchView>();
        m_pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 495, 371), &m_host,
                        AFX_IDW_PANE_FIRST);
        m_host.ShowWindow(SW_SHOW);
    }
    ~ViewOnBusyBoard() {
        m_pView.reset();
        m_host.DestroyWindow();
    }

    CBenchView& View() { return *m_pView; }

private:
    testsupport::CGameFolder m_folder{"zunt-bench"};
    CWnd m_host;
    std::unique_ptr<CBenchView> m_pView;
};

void BM_PaintIntoSurface(benchmark::State& state) {
    ViewOnBusyBoard busy;
    CRect rc;
    busy.View().GetClientRect(&rc);
    busy.View().m_bWon = true; // all texts, the won message included
    for (auto _ : state)
        busy.View().DrawPicture(rc);
}
BENCHMARK(BM_PaintIntoSurface)->Unit(benchmark::kMicrosecond);

// The whole paint through the toolkit's paint event, the copy to the window
// included, and the cost of grabbing the window's pixels on top.
void BM_PaintThroughWindow(benchmark::State& state) {
    ViewOnBusyBoard busy;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::testing::GrabWindow(&busy.View()));
}
BENCHMARK(BM_PaintThroughWindow)->Unit(benchmark::kMicrosecond);

// A tick on which every tile takes a step: each iteration first puts all 100
// tiles one step off their cells (100 position writes, included).
void BM_SettleTickMoving(benchmark::State& state) {
    ViewOnBusyBoard busy;
    CBoard& board = busy.View().m_board;
    for (auto _ : state) {
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                board.m_cells[c][r].m_pTile->SetX(c * TILE_SIZE + SETTLE_STEP);
        busy.View().SendMessage(WM_TIMER, SETTLE_TIMER_ID);
    }
}
BENCHMARK(BM_SettleTickMoving)->Unit(benchmark::kMicrosecond);

// The rest step on a board where nothing matches: the match pass and the
// timer stop.
void BM_SettleTickRest(benchmark::State& state) {
    ViewOnBusyBoard busy;
    for (auto _ : state)
        busy.View().SendMessage(WM_TIMER, SETTLE_TIMER_ID);
}
BENCHMARK(BM_SettleTickRest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    platform::testing::InitOffscreen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
