// Takes the picture of the game for the README: the main window on the
// offscreen platform, with the levels of the current folder, after a first
// move and during a second one.
//
//   zunt-screenshot OUT.png
//
// The game runs in a temporary copy of the levels folder, so no progress
// file is left behind.
#include "png_writer.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"

#include "platform/testing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
namespace pt = platform::testing;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zunt-screenshot OUT.png\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    const fs::path levels = fs::absolute("levels");
    if (!fs::exists(levels / "level1.lvl")) {
        std::fprintf(stderr, "zunt-screenshot: no levels/level1.lvl here\n");
        return 1;
    }
    std::string work = (fs::temp_directory_path() / "zunt-screenshot-XXXXXX").string();
    if (!::mkdtemp(work.data()))
        return 1;
    fs::create_directory(fs::path(work) / "levels");
    for (const fs::directory_entry& entry : fs::directory_iterator(levels))
        if (entry.path().extension() == ".lvl")
            fs::copy_file(entry.path(), fs::path(work) / "levels" / entry.path().filename());
    fs::current_path(work);

    pt::InitOffscreen();
    int result = 1;
    {
        CGameApp app;
        if (app.InitInstance()) {
            auto* pFrame = static_cast<CMainFrame*>(app.m_pMainWnd);
            pt::ProcessEvents(100);
            pt::SendKey(&pFrame->m_wndView, VK_LEFT);
            pt::ProcessEvents(600);
            // Caught in flight: the tiles between cells, the button pink.
            pt::SendKey(&pFrame->m_wndView, VK_DOWN);
            pt::ProcessEvents(50);
            result = shelltest::WritePng(out.string(), pt::GrabWindow(pFrame)) ? 0 : 1;
            pFrame->DestroyWindow();
            pt::ProcessEvents();
        }
    }
    fs::current_path(levels.parent_path());
    fs::remove_all(work);
    if (result == 0)
        std::printf("wrote %s\n", out.string().c_str());
    return result;
}
