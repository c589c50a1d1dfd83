// Paints one busy game state through the platform's drawing and writes the
// board and the five buttons as a binary PPM picture, so that the pictures
// of two backends can be compared pixel for pixel. The texts are blanked:
// their font is the system's business. With --first-frame it paints the
// first frame of the level file given instead, before any move.
//
//   zunt-paint-busy-state OUT.ppm
//   zunt-paint-busy-state --first-frame LEVEL.lvl OUT.ppm
#include "platform/testing.h"
#include "support/game_folder.h"
#include "view/game_view.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Blocks of every colour, stones and inner walls; Right then moves most of
// them, so that after one tick tiles stand between two cells.
const char* const kBusyLevel[] = {
    "9999999999", "9a0b0c0x09", "90x0a0b009", "9c00900a09", "9b0a0c0b09",
    "90900x0c09", "9a0b0c0a09", "9x0c0a0b09", "9b0900c0x9", "9999999999",
};

// The picture: the board and the buttons below the texts' corner.
constexpr int kWidth = 465;
constexpr int kHeight = 320;
bool IsText(int x, int y) {
    return x >= 320 && y < 150;
}

// The ten rows and the par line of a level file.
bool ReadLevel(const std::filesystem::path& path, std::vector<std::string>& rows, int& nPar) {
    std::ifstream file(path);
    std::string line;
    while (rows.size() < 10 && std::getline(file, line))
        rows.push_back(line.substr(0, line.find_last_not_of("\r") + 1));
    return rows.size() == 10 && (file >> nPar);
}

} // namespace

int main(int argc, char** argv) {
    const bool bFirstFrame = argc == 4 && std::string(argv[1]) == "--first-frame";
    if (argc != 2 && !bFirstFrame) {
        std::fputs("usage: zunt-paint-busy-state [--first-frame LEVEL.lvl] OUT.ppm\n", stderr);
        return 2;
    }
    // Taken before the game folder becomes the working directory.
    const std::filesystem::path out = std::filesystem::absolute(argv[argc - 1]);
    std::vector<std::string> rows;
    int nPar = 0;
    if (bFirstFrame && !ReadLevel(argv[2], rows, nPar))
        return 1;
    platform::testing::InitOffscreen();
    testsupport::CGameFolder folder("zunt-crosspaint");
    if (bFirstFrame) {
        folder.WriteLevel(1, rows, nPar);
    } else {
        folder.WriteLevel(1, kBusyLevel, 7);
    }

    CWnd host;
    host.Create(nullptr, "host", WS_POPUP, CRect(0, 0, 495, 371), nullptr, 0);
    auto pView = std::make_unique<CGameView>();
    pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 495, 371), &host,
                  AFX_IDW_PANE_FIRST);
    host.ShowWindow(SW_SHOW);

    // One move to the right and one tick of its settle cycle, with the Right
    // button lit; no further tick comes, as no events are processed.
    if (!bFirstFrame) {
        pView->SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
        pView->SendMessage(WM_TIMER, SETTLE_TIMER_ID, 0);
        pView->m_bRightPressed = true;
    }
    // The window as it shows, read in one piece; its sunken edge is as wide
    // on every side.
    const platform::res::Image shot = platform::testing::GrabWindow(pView.get());
    CRect rc;
    pView->GetClientRect(&rc);
    const int dx = (shot.width - rc.Width()) / 2;
    const int dy = (shot.height - rc.Height()) / 2;
    if (rc.Width() < kWidth || rc.Height() < kHeight)
        return 1;

    std::ofstream file(out, std::ios::binary);
    file << "P6\n" << kWidth << ' ' << kHeight << "\n255\n";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t px =
                IsText(x, y) ? 0 : shot.pixels[std::size_t(y + dy) * shot.width + (x + dx)];
            file.put(char((px >> 16) & 0xFF)).put(char((px >> 8) & 0xFF)).put(char(px & 0xFF));
        }
    }
    pView->DestroyWindow();
    return file.good() ? 0 : 1;
}
