// The game moved between screens of different device pixel ratios while it
// runs: each paint after a move shows the pictures drawn for the screen the
// window is on now.
#include "device_picture.h"

#include "platform/testing.h"
#include "res/resource.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace pt = platform::testing;
namespace res = platform::res;
using hidpitest::CDevicePicture;
using hidpitest::DeviceOf;
using hidpitest::DrawnPicture;

namespace {

const char* const kLevel[] = {
    "9999999999", "9a00000009", "9000000009", "9000000009", "9000000009",
    "9000000009", "9000000009", "9000000009", "9000000a09", "9999999999",
};

// Three screens side by side, 1600 pixels wide each.
struct Screen {
    int nLeft;
    double dRatio;
    int nPercent;
};
constexpr Screen kScreens[] = {{0, 1, 100}, {1600, 2, 200}, {3200, 1.5, 150}};

TEST(HiDpiScreens, EachPaintFollowsTheScreenTheWindowIsOn) {
    testsupport::CGameFolder folder("zunt-hidpi-screens");
    folder.WriteLevel(1, kLevel, 7);
    CGameApp app;
    ASSERT_TRUE(app.InitInstance());
    pt::ProcessEvents();
    auto& frame = *static_cast<CMainFrame*>(app.m_pMainWnd);
    // Back to the first screen last: the way back to a lower ratio counts too.
    for (const Screen& screen : {kScreens[0], kScreens[1], kScreens[2], kScreens[0]}) {
        SCOPED_TRACE(screen.dRatio);
        frame.SetWindowPos(nullptr, screen.nLeft + 75, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        pt::ProcessEvents(50);
        const CDevicePicture picture(&frame.m_wndView);
        EXPECT_NEAR(picture.Ratio(), screen.dRatio, 0.01);
        const std::optional<res::Image> green = DrawnPicture(IDB_TILE_GREEN, screen.nPercent);
        ASSERT_TRUE(green);
        EXPECT_EQ(
            picture.Differences(*green, DeviceOf(32, screen.dRatio), DeviceOf(32, screen.dRatio)),
            0);
    }
    frame.DestroyWindow();
    pt::ProcessEvents();
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform reads its screens from a file, before the
    // toolkit starts.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() /
        ("zunt-hidpi-screens-" + std::to_string(::getpid()) + ".json");
    if (FILE* pFile = std::fopen(config.c_str(), "w")) {
        std::fputs("{\"screens\": [", pFile);
        for (const Screen& screen : kScreens)
            std::fprintf(pFile,
                         "%s{\"name\": \"at%d\", \"x\": %d, \"y\": 0, \"width\": 1600, "
                         "\"height\": 1200, \"logicalDpi\": 96, \"dpr\": %g}",
                         &screen == kScreens ? "" : ", ", screen.nLeft, screen.nLeft,
                         screen.dRatio);
        std::fputs("]}\n", pFile);
        std::fclose(pFile);
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    unsetenv("QT_SCALE_FACTOR");
    ::testing::InitGoogleTest(&argc, argv);
    pt::InitOffscreen();
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove(config);
    return result;
}
