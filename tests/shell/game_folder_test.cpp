// The choice of the game folder: the current folder with levels, the folder
// given, or the per-user folder made and filled from the installed levels.
#include "shell/game_folder.h"
#include "shell/startup.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;
using testsupport::CTempFolder;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

TEST(PerUserFolderTest, DataHomeWhenAbsoluteElseHome) {
    const struct {
        const char* home;
        const char* dataHome;
        const char* folder;
    } cases[] = {
        {"/home/ann", "", "/home/ann/.local/share/zunt"},
        {"/home/ann", "/data/ann", "/data/ann/zunt"},
        {"/home/ann", "relative/data", "/home/ann/.local/share/zunt"},
        {"", "/data/ann", "/data/ann/zunt"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("HOME=") + c.home + " XDG_DATA_HOME=" + c.dataHome);
        CFolderEnvironment env;
        env.m_strHome = c.home;
        env.m_strDataHome = c.dataHome;
        EXPECT_EQ(PerUserFolder(env), fs::path(c.folder));
    }
}

// A start in a fresh folder without levels/, with a home folder and an
// installed levels folder of its own; the working directory comes back after.
class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldCwd = fs::current_path();
        fs::create_directories(m_root.Path() / "start");
        fs::create_directories(m_root.Path() / "home");
        fs::create_directories(Installed());
        fs::current_path(m_root.Path() / "start");
        m_env.m_strHome = (m_root.Path() / "home").string();
        m_env.m_installedLevels = Installed();
        WriteBytes(Installed() / "level1.lvl", "one");
        WriteBytes(Installed() / "level2.lvl", "two");
        WriteBytes(Installed() / "README", "not a level");
    }
    void TearDown() override { fs::current_path(m_oldCwd); }

    fs::path Installed() const { return m_root.Path() / "usr" / "share" / "zunt" / "levels"; }
    fs::path UserFolder() const { return m_root.Path() / "home" / ".local" / "share" / "zunt"; }
    fs::path UserLevels() const { return UserFolder() / "levels"; }

    // The whole start as the program makes it, with its lines on standard
    // error; -1 when the game is to start.
    int Start(std::vector<const char*> args = {}) {
        args.insert(args.begin(), "zunt");
        std::ostringstream out;
        m_err.str("");
        return StartFromCommandLine(int(args.size()), args.data(), m_env, out, m_err);
    }
    int ErrorLines() const {
        const std::string text = m_err.str();
        return int(std::count(text.begin(), text.end(), '\n'));
    }
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CTempFolder m_root{"zunt-folder"};
    CFolderEnvironment m_env;
    std::ostringstream m_err;
    fs::path m_oldCwd;
};

TEST_F(GameFolderTest, FolderWithLevelsIsPlayedInAsItIs) {
    fs::create_directory("levels");
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
    EXPECT_FALSE(fs::exists(UserFolder()));
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GameFolderTest, FirstStartElsewhereMakesAndFillsThePerUserFolder) {
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
    EXPECT_EQ(Names(UserLevels()), (std::vector<std::string>{"level1.lvl", "level2.lvl"}));
    EXPECT_EQ(ReadBytes(UserLevels() / "level2.lvl"), "two");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GameFolderTest, DataHomeIsUsedWhenSet) {
    m_env.m_strDataHome = (m_root.Path() / "data").string();
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "data" / "zunt"));
    EXPECT_EQ(ReadBytes("levels/level1.lvl"), "one");
    EXPECT_FALSE(fs::exists(UserFolder()));
}

TEST_F(GameFolderTest, LaterStartsAddNewLevelsAndKeepWhatIsThere) {
    fs::create_directories(UserLevels());
    WriteBytes(UserLevels() / "level1.lvl", "edited by the player");
    WriteBytes(UserLevels() / "settings.dat", "\x03\x05\r\n7");

    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(ReadBytes(UserLevels() / "level1.lvl"), "edited by the player");
    EXPECT_EQ(ReadBytes(UserLevels() / "level2.lvl"), "two");
    EXPECT_EQ(ReadBytes(UserLevels() / "settings.dat"), "\x03\x05\r\n7");
    EXPECT_EQ(Names(UserLevels()),
              (std::vector<std::string>{"level1.lvl", "level2.lvl", "settings.dat"}));
}

TEST_F(GameFolderTest, FolderThatCannotBeMadeLeavesOneLineAndTheGameGoesOn) {
    WriteBytes(m_root.Path() / "home-file", "");
    m_env.m_strHome = (m_root.Path() / "home-file").string();
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
    EXPECT_EQ(ErrorLines(), 1) << m_err.str();
}

TEST_F(GameFolderTest, NoInstalledLevelsLeavesOneLineAndPlaysInTheMadeFolder) {
    for (const fs::path& installed : {Installed() / "missing", m_root.Path() / "start"}) {
        SCOPED_TRACE(installed.string());
        fs::current_path(m_root.Path() / "start");
        m_env.m_installedLevels = installed;
        ASSERT_EQ(Start(), -1);
        EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
        EXPECT_TRUE(fs::is_directory(UserLevels()));
        EXPECT_EQ(ErrorLines(), 1) << m_err.str();
        EXPECT_NE(m_err.str().find("no installed levels"), std::string::npos) << m_err.str();
    }
}

TEST_F(GameFolderTest, FailedCopyLeavesNoFileTakenForALevel) {
    // The temporary copy of level2.lvl cannot be written.
    fs::create_directories(UserLevels() / "level2.lvl.partial");
    ASSERT_EQ(Start(), -1);
    EXPECT_FALSE(fs::exists(UserLevels() / "level2.lvl"));
    EXPECT_EQ(ReadBytes(UserLevels() / "level1.lvl"), "one");
    EXPECT_EQ(ErrorLines(), 1) << m_err.str();
    EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
}

TEST_F(GameFolderTest, FolderOptionPlaysThereAndNothingElseIsMade) {
    fs::create_directories(m_root.Path() / "mine");
    ASSERT_EQ(Start({"--folder", (m_root.Path() / "mine").c_str()}), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "mine"));
    EXPECT_FALSE(fs::exists(UserFolder()));
    EXPECT_FALSE(fs::exists(m_root.Path() / "mine" / "levels"));
}

TEST_F(GameFolderTest, MissingFolderOptionFolderEndsTheProgram) {
    EXPECT_EQ(Start({"--folder", (m_root.Path() / "none").c_str()}), 1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
    EXPECT_EQ(ErrorLines(), 1) << m_err.str();
}

TEST_F(GameFolderTest, HelpVersionAndUsageErrorsTouchNoFolder) {
    EXPECT_EQ(Start({"--help"}), 0);
    EXPECT_EQ(Start({"--version"}), 0);
    EXPECT_EQ(Start({"--bogus"}), EXIT_USAGE);
    EXPECT_FALSE(fs::exists(UserFolder()));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
}

} // namespace
