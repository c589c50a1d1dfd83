// How soon the editor shows the shortest solution after an edit, for every
// shipped level: the level is opened, a stone is put in a corner, and Undo
// (the edit measured) brings the level's own board back; the clock runs
// from the Undo until the panel has painted the solution, and on until the
// whole analysis is in. Each level is measured several times; the median
// is printed, then the worst level.
//
//   bench_editor_answer [LEVELS_DIR]
#include "editor/edit_app.h"
#include "editor/edit_frame.h"
#include "editor/res/edit_resource.h"
#include "game/level_file.h"

#include "platform/testing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace pt = platform::testing;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int ROUNDS = 5;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs events until done holds; false after a minute.
template <class Done> bool RunUntil(Done done) {
    const auto end = Clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        pt::ProcessEvents();
    }
    return true;
}

struct Timing {
    double shortestMs = 0;
    double analysisMs = 0;
};

// One edit of the open level and the time its answer takes.
bool MeasureOnce(CEditFrame& frame, Timing& timing) {
    CEditView& view = frame.m_wndView;
    view.m_nCursorCol = 0;
    view.m_nCursorRow = 0;
    pt::SendKey(&view, 'X');
    const auto start = Clock::now();
    if (!pt::ChooseMenuItem(&frame, ID_EDIT_UNDO))
        return false;
    if (!RunUntil([&] { return view.m_answer.HasShortest(); }))
        return false;
    view.UpdateWindow();
    timing.shortestMs = Milliseconds(Clock::now() - start);
    if (!RunUntil([&] { return view.m_bAnswerKnown; }))
        return false;
    timing.analysisMs = Milliseconds(Clock::now() - start);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : ZUNT_LEVELS_DIR);
    pt::InitOffscreen();
    pt::SetMessageBoxHandler([](const char*, const char*, UINT) { return IDNO; });
    CEditApp app;
    app.m_lpCmdLine = "";
    if (!app.InitInstance())
        return 1;
    auto& frame = *static_cast<CEditFrame*>(app.m_pMainWnd);
    pt::ProcessEvents();
    std::printf("%-7s %12s %12s\n", "level", "shortest_ms", "analysis_ms");
    double worst = 0;
    int worstLevel = 0;
    int status = 0;
    for (int n = 1;; ++n) {
        const fs::path path = folder / levelfile::FileName(n);
        if (!fs::is_regular_file(path))
            break;
        frame.m_wndView.OpenFile(path.string());
        std::vector<double> shortest, analysis;
        for (int round = 0; round < ROUNDS; ++round) {
            Timing timing;
            if (!MeasureOnce(frame, timing)) {
                std::printf("level %d: no answer\n", n);
                status = 1;
                break;
            }
            shortest.push_back(timing.shortestMs);
            analysis.push_back(timing.analysisMs);
        }
        if (shortest.empty())
            continue;
        const double median = Median(shortest);
        std::printf("%-7d %12.1f %12.1f\n", n, median, Median(analysis));
        if (median > worst) {
            worst = median;
            worstLevel = n;
        }
    }
    std::printf("worst edit to shortest solution shown: %.1f ms (level %d)\n", worst, worstLevel);
    frame.DestroyWindow();
    pt::ProcessEvents();
    return status;
}
