// Start-up, the main window's place and make-up, the failure path, closing.
#include "file_watch.h"
#include "shell_fixture.h"

#include "platform/testing.h"
#include "res/resource.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace pt = platform::testing;

namespace shelltest {
namespace {

class StartupTest : public CShellTest {};

std::string WindowText(const CWnd& wnd) {
    char buffer[256] = {};
    wnd.GetWindowText(buffer, int(sizeof buffer));
    return buffer;
}

TEST_F(StartupTest, FrameConstructionReadsProgressThenLevelBeforeAnyWindow) {
    m_folder.WriteLevel(1, kOneOfEach, 11);
    m_folder.WriteLevel(3, kOneOfEach, 13);
    m_folder.WriteProgress(ProgressBytes(3, 4, -25));
    CFileWatch watch(m_folder.LevelsPath());

    auto pFrame = std::make_unique<CMainFrame>();

    const CGameView& view = pFrame->m_wndView;
    EXPECT_EQ(view.GetSafeHwnd(), nullptr);
    EXPECT_EQ(view.m_nLevel, 3);
    EXPECT_EQ(view.m_nMaxLevel, 4);
    EXPECT_EQ(view.m_nScore, -25);
    EXPECT_EQ(view.m_nPar, 13); // the saved level's file, not level 1's
    EXPECT_FALSE(view.m_bWon);
    watch.Poll();
    if (!CFileWatch::Watching())
        return;
    EXPECT_EQ(watch.Opens("settings.dat"), 1);
    EXPECT_EQ(watch.Opens("level3.lvl"), 1);
    EXPECT_EQ(watch.Opens("level1.lvl"), 0);
    EXPECT_LT(watch.FirstOpen("settings.dat"), watch.FirstOpen("level3.lvl"));
}

TEST_F(StartupTest, FrameOpensAtItsPlaceWithTitleAndViewFillingIt) {
    m_folder.WriteLevel(1, kOneOfEach, 5);
    Start();

    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    EXPECT_EQ(rcFrame, CRect(75, 50, 75 + 495, 50 + 371));
    EXPECT_EQ(WindowText(Frame()), "Zunt");
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Frame().GetStyle() & WS_OVERLAPPEDWINDOW, DWORD(WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(Frame().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_TRUE(Frame().IsKindOf(RUNTIME_CLASS(CMainFrame)));
    EXPECT_TRUE(Frame().IsKindOf(RUNTIME_CLASS(CFrameWnd)));

    // The view is the pane: a plain visible child with a sunken edge, and its
    // outer rectangle is the frame's whole client area.
    EXPECT_EQ(Frame().GetDlgItem(AFX_IDW_PANE_FIRST), &View());
    EXPECT_EQ(View().GetParent(), &Frame());
    EXPECT_EQ(View().GetStyle() & (WS_CHILD | WS_VISIBLE | WS_BORDER),
              DWORD(WS_CHILD | WS_VISIBLE));
    EXPECT_NE(View().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    CRect rcFrameClient;
    Frame().GetClientRect(&rcFrameClient);
    Frame().ClientToScreen(&rcFrameClient);
    CRect rcView;
    View().GetWindowRect(&rcView);
    EXPECT_EQ(rcView, rcFrameClient);
    EXPECT_GT(rcView.Height(), 300) << "the menu bar takes the frame's client area";

    EXPECT_EQ(CWnd::GetFocus(), &View());
    // Focus given to the frame passes straight on to the view.
    Frame().SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &View());
}

// The picture always fits: the frame keeps its size where the system's frame
// leaves room enough, and otherwise grows by exactly what was missing. (The
// Windows tests run this once more with thick window frames.)
TEST_F(StartupTest, ViewHoldsThePictureWithTheFrameGrownOnlyAsNeeded) {
    m_folder.WriteLevel(1, kOneOfEach, 5);
    Start();
    CRect rcFrame, rcViewClient;
    Frame().GetWindowRect(&rcFrame);
    View().GetClientRect(&rcViewClient);
    EXPECT_EQ(rcFrame.TopLeft(), CPoint(75, 50));
    EXPECT_GE(rcViewClient.Width(), PICTURE_WIDTH);
    EXPECT_GE(rcViewClient.Height(), PICTURE_HEIGHT);
    if (rcFrame.Width() != 495) {
        EXPECT_EQ(rcViewClient.Width(), PICTURE_WIDTH) << "grown by more than was missing";
    }
    if (rcFrame.Height() != 371) {
        EXPECT_EQ(rcViewClient.Height(), PICTURE_HEIGHT) << "grown by more than was missing";
    }
    std::printf("frame %d x %d, view's client area %d x %d\n", rcFrame.Width(), rcFrame.Height(),
                rcViewClient.Width(), rcViewClient.Height());
}

TEST_F(StartupTest, FailedOleShowsOneEmptyBoxAndTouchesNoFile) {
    m_folder.WriteLevel(1, kOneOfEach, 5);
    m_folder.WriteProgress(ProgressBytes(1, 1, 0));
    CFileWatch watch(m_folder.LevelsPath());
    pt::SetOleInitFails(true);

    m_pApp = std::make_unique<CGameApp>();
    pt::RunInitInstance();

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "");
    EXPECT_EQ(m_boxes[0].caption, "Zunt");
    EXPECT_EQ(m_boxes[0].nType & MB_TYPEMASK, UINT(MB_OK));
    EXPECT_EQ(m_boxes[0].nType & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    watch.Poll();
    EXPECT_TRUE(watch.Quiet()) << "no level or progress file may be opened";
    EXPECT_EQ(m_folder.ReadProgress(), ProgressBytes(1, 1, 0));
}

// Every way out closes the window once and saves the progress once.
struct CloseRoute {
    const char* name;
    void (*close)(CMainFrame& frame);
};

const CloseRoute kCloseRoutes[] = {
    {"Game > Exit", [](CMainFrame& f) { ASSERT_TRUE(pt::ChooseMenuItem(&f, ID_APP_EXIT)); }},
    {"close box", [](CMainFrame& f) { pt::SendClose(&f); }},
    {"exit command", [](CMainFrame& f) { f.SendMessage(WM_COMMAND, ID_APP_EXIT); }},
};

TEST_F(StartupTest, ClosingSavesProgressExactlyOnce) {
    for (const CloseRoute& route : kCloseRoutes) {
        SCOPED_TRACE(route.name);
        m_folder.WriteLevel(1, kTwoGreens, 1);
        m_folder.WriteLevel(2, kOneOfEach, 5);
        m_folder.WriteProgress(ProgressBytes(1, 1, 0));
        Start();
        Press(VK_UP);
        Press(VK_DOWN);
        Press(VK_RIGHT); // three moves clear level 1 against a par of 1
        ASSERT_EQ(View().m_nLevel, 2);
        CFileWatch watch(m_folder.LevelsPath());

        route.close(Frame());
        pt::ProcessEvents();

        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
        watch.Poll();
        if (CFileWatch::Watching()) {
            EXPECT_EQ(watch.Saves("settings.dat"), 1);
        }
        EXPECT_EQ(m_folder.ReadProgress(), ProgressBytes(2, 2, 2));
        Stop();
    }
}

} // namespace
} // namespace shelltest

namespace shelltest {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Where a progress file cannot be changed: a folder of that name, with
// something in it so that it cannot be deleted either.
class SaveFailureTest : public CShellTest {
protected:
    void SetUp() override {
        CShellTest::SetUp();
        m_folder.WriteLevel(1, kOneOfEach, 5);
        std::filesystem::create_directories(SettingsPath() / "kept");
    }
    std::filesystem::path SettingsPath() const { return m_folder.LevelsPath() / "settings.dat"; }
    std::string ShownPath() const {
        return std::filesystem::path(SettingsPath()).make_preferred().u8string();
    }
};

// The box says what failed, where and why; the folder in the file's place
// stays as it was, and the program ends (or goes on) as it would have.
TEST_F(SaveFailureTest, EachFailedChangeOfTheProgressFileIsShown) {
    const struct {
        const char* name;
        void (*act)(CMainFrame& frame);
        const char* what;
        bool ends;
    } cases[] = {
        {"Game > Exit", [](CMainFrame& f) { ASSERT_TRUE(pt::ChooseMenuItem(&f, ID_APP_EXIT)); },
         "Your progress could not be saved.", true},
        {"Reset Game", [](CMainFrame& f) { ASSERT_TRUE(pt::ChooseMenuItem(&f, ID_GAME_RESET)); },
         "Your saved progress could not be deleted.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_nBoxAnswer = IDYES; // to the Reset Game question
        Start();
        c.act(Frame());
        pt::ProcessEvents();

        ASSERT_FALSE(m_boxes.empty());
        const MessageBoxCall& box = m_boxes.back();
        EXPECT_EQ(box.caption, "Zunt");
        EXPECT_EQ(box.nType & MB_TYPEMASK, UINT(MB_OK));
        EXPECT_TRUE(Contains(box.text, c.what)) << box.text;
        EXPECT_TRUE(Contains(box.text, "File: " + ShownPath() + "\n")) << box.text;
        const std::string reason = box.text.substr(box.text.find("Reason: ") + 8);
        EXPECT_GT(reason.size(), 3u) << box.text;
        EXPECT_TRUE(std::filesystem::is_directory(SettingsPath() / "kept"));
        EXPECT_EQ(IsRunning(), !c.ends);
        Stop();
    }
}

// A hidden window whose first timer tick ends the desktop session, so that
// the end comes while the program's message loop runs.
class CSessionEnder : public CWnd {
public:
    CSessionEnder() {
        Create(nullptr, "session ender", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        SetTimer(1, 10);
    }
    ~CSessionEnder() override { DestroyWindow(); }

protected:
    void OnTimer(UINT_PTR nIDEvent) {
        KillTimer(nIDEvent);
        pt::RequestQuit();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSessionEnder, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

// At the end of the session nobody can answer a box: the same text goes to
// standard error and the program ends at once.
TEST_F(SaveFailureTest, EndOfSessionWritesTheFailureToStandardError) {
    m_pApp = std::make_unique<CGameApp>();
    CSessionEnder ender;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(pt::RunInitInstance(), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(m_boxes.empty()) << m_boxes[0].text;
    EXPECT_TRUE(Contains(err, "Zunt: Your progress could not be saved.")) << err;
    EXPECT_TRUE(Contains(err, ShownPath())) << err;
}

// A per-user folder that cannot be made: one box before any window, exit
// code 1, and the game never starts on an empty board.
TEST_F(CShellTest, UnusableGameFolderIsShownBeforeAnyWindowAndEndsWithOne) {
    const std::filesystem::path file = m_folder.Path() / "a-file";
    testsupport::WriteBytes(file, "");
    std::filesystem::remove_all(m_folder.LevelsPath()); // no game in the current folder
    CFolderEnvironment env;
    env.m_strHome = env.m_strDataHome = env.m_strLocalAppData = file.u8string();
    m_pApp = std::make_unique<CGameApp>();
    const char* argv[] = {"zunt", nullptr};
    ASSERT_EQ(m_pApp->StartWith(1, argv, env), -1);

    EXPECT_EQ(pt::RunInitInstance(), 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, "Zunt");
    EXPECT_EQ(m_boxes[0].nType & MB_TYPEMASK, UINT(MB_OK));
    EXPECT_TRUE(Contains(m_boxes[0].text, "Zunt could not make its game folder."))
        << m_boxes[0].text;
    EXPECT_TRUE(Contains(m_boxes[0].text, "Folder: " + file.u8string())) << m_boxes[0].text;
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_folder.LevelsPath()));
}

// A program of the window system has no console: its version and usage show
// in a box there, and go to standard output elsewhere.
TEST_F(CShellTest, VersionGoesWhereTheUserSeesIt) {
    m_pApp = std::make_unique<CGameApp>();
    const char* argv[] = {"zunt", "--version", nullptr};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(m_pApp->StartWith(2, argv, CFolderEnvironment()), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
#ifdef _WIN32
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, "Zunt");
    EXPECT_EQ(m_boxes[0].text, "zunt " ZUNT_VERSION);
#else
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(out, "zunt " ZUNT_VERSION "\n");
#endif
}

} // namespace
} // namespace shelltest
