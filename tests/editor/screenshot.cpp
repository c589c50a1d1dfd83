// Takes the picture of the editor for its documentation: the main window on
// the offscreen platform with a level file open and its answer shown.
//
//   zunt-edit-screenshot OUT.png LEVEL_FILE
#include "editor/edit_app.h"
#include "editor/edit_frame.h"
#include "png_writer.h"

#include "platform/testing.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
namespace pt = platform::testing;

// Runs the real editor application on the level file, handles events until the answer is known,
// then grabs the frame and writes it as a PNG. The exit code is 2 for a wrong number of arguments,
// 1 for a missing level file, a failed start or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zunt-edit-screenshot OUT.png LEVEL_FILE\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    if (!fs::is_regular_file(argv[2])) {
        std::fprintf(stderr, "zunt-edit-screenshot: no level file %s\n", argv[2]);
        return 1;
    }
    pt::InitOffscreen();
    int result = 1;
    {
        CEditApp app;
        // The quotes keep a path with spaces together as one argument.
        const std::string line = "\"" + fs::absolute(argv[2]).string() + "\"";
        app.m_lpCmdLine = line.c_str();
        if (app.InitInstance()) {
            auto* pFrame = static_cast<CEditFrame*>(app.m_pMainWnd);
            CEditView& view = pFrame->m_wndView;
            // The wait is bounded: after 60 seconds the picture is taken even without an answer.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!view.m_bAnswerKnown && std::chrono::steady_clock::now() < end)
                pt::ProcessEvents(10);
            view.m_nCursorCol = 8;
            view.m_nCursorRow = 1;
            view.Invalidate();
            pt::ProcessEvents(100);
            result = shelltest::WritePng(out.string(), pt::GrabWindow(pFrame)) ? 0 : 1;
            // The window is destroyed and its last events are handled while app still exists; app
            // ends with this block.
            pFrame->DestroyWindow();
            pt::ProcessEvents();
        }
    }
    if (result == 0)
        std::printf("wrote %s\n", out.string().c_str());
    return result;
}
