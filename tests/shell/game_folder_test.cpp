// The choice of the game folder: the folder given, the current folder with a
// first level, the program's own folder, or the per-user folder made and
// filled from the installed levels.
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

// A relative XDG_DATA_HOME is passed over as if it were unset. With neither variable usable the
// result is an empty path, not one relative to the working directory.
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
    // The program folder in m_env stays unset, so it plays no part unless a test sets it. With no
    // levels/ in the start folder either, a plain Start() falls through to the per-user folder.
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
        // Lies beside the levels so that the tests can see that only level files are copied.
        WriteBytes(Installed() / "README", "not a level");
    }
    // The working directory belongs to the whole process, so it is put back while m_root still
    // exists and before another test runs.
    void TearDown() override { fs::current_path(m_oldCwd); }

    fs::path Installed() const { return m_root.Path() / "usr" / "share" / "zunt" / "levels"; }
    fs::path UserFolder() const { return m_root.Path() / "home" / ".local" / "share" / "zunt"; }
    fs::path UserLevels() const { return UserFolder() / "levels"; }

    // The whole start as the program makes it, with its lines on standard
    // error; -1 when the game is to start.
    int Start(std::vector<const char*> args = {}) {
        args.insert(args.begin(), "zunt");
        std::ostringstream out;
        // Emptied for each start, so ErrorLines() counts the lines of the latest one only.
        m_err.str("");
        // An unusable per-user folder also returns -1, with the reason in m_failure, so a test
        // that expects the game to start has to look at more than this value.
        return StartFromCommandLine(int(args.size()), args.data(), m_env, out, m_err, m_failure);
    }
    int ErrorLines() const {
        const std::string text = m_err.str();
        return int(std::count(text.begin(), text.end(), '\n'));
    }
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to be compared with a
        // written list.
        std::sort(names.begin(), names.end());
        return names;
    }

    CTempFolder m_root{"zunt-folder"};
    CFolderEnvironment m_env;
    std::ostringstream m_err;
    CFolderFailure m_failure;
    fs::path m_oldCwd;
};

// Only a folder that really holds a game is played in where it is; any other
// levels/ is somebody else's.
TEST_F(GameFolderTest, CurrentFolderCountsOnlyWithAFirstLevel) {
    const struct {
        const char* name;
        std::vector<const char*> files; // under levels/, "" for the folder alone
        bool playsHere;
    } cases[] = {
        {"first level", {"level1.lvl"}, true},
        {"empty levels folder", {""}, false},
        {"only later levels and progress", {"level2.lvl", "settings.dat"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a start folder of its own, but the per-user folder is shared: the second
        // case fills it and the third finds it filled.
        const fs::path start = m_root.Path() / "start" / c.name;
        fs::create_directories(start / "levels");
        for (const char* name : c.files)
            if (*name)
                WriteBytes(start / "levels" / name, "x");
        fs::current_path(start);
        ASSERT_EQ(Start(), -1);
        EXPECT_EQ(m_failure.m_nKind, CFolderFailure::NONE);
        // Compares the folders themselves and not their spelling, so a temporary path that runs
        // through a symbolic link still matches.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), c.playsHere ? start : UserFolder()));
        EXPECT_EQ(fs::exists(start / "levels" / "level1.lvl"), c.playsHere)
            << "nothing may be copied into a folder the game does not play in";
        EXPECT_EQ(ErrorLines(), 0);
    }
}

// The unpacked release: levels/ beside the program, started from anywhere.
TEST_F(GameFolderTest, ProgramFolderWithWritableLevelsIsPlayedIn) {
    const fs::path program = m_root.Path() / "release";
    fs::create_directories(program / "levels");
    WriteBytes(program / "levels" / "level1.lvl", "release");
    m_env.m_programFolder = program;
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), program));
    EXPECT_FALSE(fs::exists(UserFolder()));
    // The exact list shows two things: the write check left no file behind, and the installed
    // level2.lvl was not added to a release folder.
    EXPECT_EQ(Names(program / "levels"), std::vector<std::string>{"level1.lvl"});

    // Where no file can be made there, the per-user folder is played in.
    fs::create_directory(program / "levels" / ".zunt-write-check");
    // The first start moved the process into the program folder, which has a first level and would
    // now be chosen as the current folder. Going back makes the second start judge it as the
    // program's folder.
    fs::current_path(m_root.Path() / "start");
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
}

TEST_F(GameFolderTest, FirstStartElsewhereMakesAndFillsThePerUserFolder) {
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
    // README is not taken along, and no write-check file or partial copy remains.
    EXPECT_EQ(Names(UserLevels()), (std::vector<std::string>{"level1.lvl", "level2.lvl"}));
    EXPECT_EQ(ReadBytes(UserLevels() / "level2.lvl"), "two");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GameFolderTest, DataHomeIsUsedWhenSet) {
    // HOME is still set, so this also shows which of the two variables is preferred.
    m_env.m_strDataHome = (m_root.Path() / "data").string();
    ASSERT_EQ(Start(), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "data" / "zunt"));
    // The relative path works because Start() has made the per-user folder the working directory.
    EXPECT_EQ(ReadBytes("levels/level1.lvl"), "one");
    EXPECT_FALSE(fs::exists(UserFolder()));
}

TEST_F(GameFolderTest, LaterStartsAddNewLevelsAndKeepWhatIsThere) {
    fs::create_directories(UserLevels());
    // Differs from the installed "one", so an overwritten file would show.
    WriteBytes(UserLevels() / "level1.lvl", "edited by the player");
    // Level 3, highest level 5, score 7 in the stored form; the start must leave these bytes as
    // they are.
    WriteBytes(UserLevels() / "settings.dat", "\x03\x05\r\n7");

    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(ReadBytes(UserLevels() / "level1.lvl"), "edited by the player");
    EXPECT_EQ(ReadBytes(UserLevels() / "level2.lvl"), "two");
    EXPECT_EQ(ReadBytes(UserLevels() / "settings.dat"), "\x03\x05\r\n7");
    EXPECT_EQ(Names(UserLevels()),
              (std::vector<std::string>{"level1.lvl", "level2.lvl", "settings.dat"}));
}

// A per-user folder that cannot be played in is told as a failure (what,
// where, why), never as a line on its own; the game must not start.
TEST_F(GameFolderTest, UnusablePerUserFolderIsAFailure) {
    // A plain file used as a parent folder makes creating anything below it fail.
    WriteBytes(m_root.Path() / "a-file", "");
    const std::string file = (m_root.Path() / "a-file").string();
    const std::string home = (m_root.Path() / "home").string();
    const struct {
        const char* name;
        std::string home, dataHome;
        fs::path installed;  // empty: the fixture's
        const char* blocker; // a folder made where the write check goes
        CFolderFailure::Kind kind;
        fs::path folder;
        const char* reasonPart;
    } cases[] = {
        {"HOME is a file",
         file,
         "",
         {},
         nullptr,
         CFolderFailure::NOT_MADE,
         fs::path(file) / ".local" / "share" / "zunt" / "levels",
         "ot a directory"},
        {"XDG_DATA_HOME is a file",
         home,
         file,
         {},
         nullptr,
         CFolderFailure::NOT_MADE,
         fs::path(file) / "zunt" / "levels",
         "ot a directory"},
        {"no variables", "", "", {}, nullptr, CFolderFailure::NOT_MADE, {}, "HOME"},
        {"no installed levels", home, "", Installed() / "missing", nullptr,
         CFolderFailure::NO_LEVELS, UserLevels(), "no installed levels"},
        {"levels cannot be written",
         home,
         "",
         {},
         ".zunt-write-check",
         CFolderFailure::NOT_WRITABLE,
         UserLevels(),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins without a per-user folder, because levels left in one would let the
        // game start even when none are installed.
        fs::remove_all(UserFolder());
        // A folder under the name of the write check keeps a file from being made there, even for
        // root, whom permission bits would not stop.
        if (c.blocker)
            fs::create_directories(UserLevels() / c.blocker);
        m_env.m_strHome = c.home;
        m_env.m_strDataHome = c.dataHome;
        m_env.m_installedLevels = c.installed.empty() ? Installed() : c.installed;
        ASSERT_EQ(Start(), -1);
        EXPECT_EQ(m_failure.m_nKind, c.kind);
        // With no variables set there is no folder to name, so the expected text is empty.
        EXPECT_EQ(m_failure.m_strFolder, c.folder.string());
        // The first letter is left out of "ot a directory" so that either case of it matches. An
        // empty reasonPart is found in any text, so for the unwritable folder the check for a
        // non-empty reason below does the work.
        EXPECT_NE(m_failure.m_strReason.find(c.reasonPart), std::string::npos)
            << m_failure.m_strReason;
        EXPECT_FALSE(m_failure.m_strReason.empty());
        // A failed start must not move the process. The next case relies on this too, since it
        // starts from the same folder.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
        EXPECT_EQ(ErrorLines(), 0) << m_err.str();
    }
}

// A folder filled on an earlier start plays on without installed levels.
TEST_F(GameFolderTest, FilledFolderPlaysOnWithoutInstalledLevels) {
    ASSERT_EQ(Start(), -1);
    // Without this the second start would find a first level in the current folder and never reach
    // the choice of the per-user folder.
    fs::current_path(m_root.Path() / "start");
    m_env.m_installedLevels = Installed() / "missing";
    ASSERT_EQ(Start(), -1);
    EXPECT_EQ(m_failure.m_nKind, CFolderFailure::NONE);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
    // The lack of installed levels is only a line on standard error here, whereas with an empty
    // per-user folder it is the failure NO_LEVELS.
    EXPECT_NE(m_err.str().find("no installed levels"), std::string::npos) << m_err.str();
}

TEST_F(GameFolderTest, FailedCopyLeavesNoFileTakenForALevel) {
    // The temporary copy of level2.lvl cannot be written.
    fs::create_directories(UserLevels() / "level2.lvl.partial");
    ASSERT_EQ(Start(), -1);
    // Copies go to a ".partial" name first, so a copy that fails leaves nothing under the level's
    // own name.
    EXPECT_FALSE(fs::exists(UserLevels() / "level2.lvl"));
    EXPECT_EQ(ReadBytes(UserLevels() / "level1.lvl"), "one");
    // One failed copy costs one line; the other level is still copied and the game still starts.
    EXPECT_EQ(ErrorLines(), 1) << m_err.str();
    EXPECT_TRUE(fs::equivalent(fs::current_path(), UserFolder()));
}

TEST_F(GameFolderTest, FolderOptionPlaysThereAndNothingElseIsMade) {
    fs::create_directories(m_root.Path() / "mine");
    // The temporary path lives until the end of the full expression, so the pointer stays valid
    // throughout Start().
    ASSERT_EQ(Start({"--folder", (m_root.Path() / "mine").c_str()}), -1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "mine"));
    EXPECT_FALSE(fs::exists(UserFolder()));
    // A folder named by the option is accepted without a first level, and nothing is copied into
    // it.
    EXPECT_FALSE(fs::exists(m_root.Path() / "mine" / "levels"));
}

TEST_F(GameFolderTest, MissingFolderOptionFolderEndsTheProgram) {
    // Unlike an unusable per-user folder, which returns -1 and fills m_failure, this ends with
    // exit status 1 and its own line on standard error.
    EXPECT_EQ(Start({"--folder", (m_root.Path() / "none").c_str()}), 1);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
    EXPECT_EQ(ErrorLines(), 1) << m_err.str();
}

TEST_F(GameFolderTest, HelpVersionAndUsageErrorsTouchNoFolder) {
    EXPECT_EQ(Start({"--help"}), 0);
    EXPECT_EQ(Start({"--version"}), 0);
    EXPECT_EQ(Start({"--bogus"}), EXIT_USAGE);
    // Checked after all three starts, so none of them may have made the folder or moved the
    // process.
    EXPECT_FALSE(fs::exists(UserFolder()));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), m_root.Path() / "start"));
}

} // namespace
