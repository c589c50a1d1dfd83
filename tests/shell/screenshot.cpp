// Takes the picture of the game for the README: the main window on the
// offscreen platform, with the levels of the current folder, during a first
// move.
//
//   zunt-screenshot OUT.png [LEVEL]
//
// LEVEL (1 when not given) is the level in play and the highest reached.
// The game runs in a temporary copy of the levels folder, so no progress
// file is left behind.
#include "png_writer.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"

#include "platform/testing.h"
#include "support/game_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
namespace pt = platform::testing;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zunt-screenshot OUT.png [LEVEL]\n");
        return 2;
    }
    const int nLevel = argc == 3 ? std::atoi(argv[2]) : 1;
    if (nLevel < 1 || nLevel > 127) {
        std::fprintf(stderr, "zunt-screenshot: LEVEL must be 1 to 127\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    const fs::path levels = fs::absolute("levels");
    if (!fs::exists(levels / "level1.lvl")) {
        std::fprintf(stderr, "zunt-screenshot: no levels/level1.lvl here\n");
        return 1;
    }
    testsupport::CGameFolder work("zunt-screenshot");
    for (const fs::directory_entry& entry : fs::directory_iterator(levels))
        if (entry.path().extension() == ".lvl")
            fs::copy_file(entry.path(), work.LevelsPath() / entry.path().filename());
    work.WriteProgress(testsupport::ProgressBytes(nLevel, nLevel, 0));

    pt::InitOffscreen();
    int result = 1;
    {
        CGameApp app;
        if (app.InitInstance()) {
            auto* pFrame = static_cast<CMainFrame*>(app.m_pMainWnd);
            pt::ProcessEvents(100);
            // Caught in flight: the tiles between cells, the button pink.
            pt::SendKey(&pFrame->m_wndView, VK_DOWN);
            pt::ProcessEvents(50);
            result = shelltest::WritePng(out.string(), pt::GrabWindow(pFrame)) ? 0 : 1;
            pFrame->DestroyWindow();
            pt::ProcessEvents();
        }
    }
    if (result == 0)
        std::printf("wrote %s\n", out.string().c_str());
    return result;
}
