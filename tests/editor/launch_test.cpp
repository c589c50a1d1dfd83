// Test in Game: the game starts on this board as level 1, in a folder of
// its own, and the player's folder is left alone.
#include "editor_fixture.h"

#include "editor/res/edit_resource.h"
#include "platform/shell.h"
#include "platform/testing.h"

#include <filesystem>

namespace fs = std::filesystem;
namespace pt = platform::testing;

namespace edittest {
namespace {

class LaunchTest : public CEditorTest {
protected:
    struct Launch {
        std::string file;
        std::string params;
        std::string directory;
        std::string level; // levels/level1.lvl in that folder when it started
    };
    std::vector<Launch> m_launches;
    bool m_bStarts = true;

    void SetUp() override {
        CEditorTest::SetUp();
        pt::SetShellExecuteHandler(
            [this](const std::string& file, const std::string& params, const std::string& dir) {
                m_launches.push_back({file, params, dir,
                                      testsupport::ReadBytes(fs::path(dir) / "levels/level1.lvl")});
                return m_bStarts;
            });
        Start();
    }

    void CloseEditor() {
        Frame().DestroyWindow();
        pt::ProcessEvents();
        m_pApp.reset();
    }
};

TEST_F(LaunchTest, TheGameStartsOnTheBoardInAFolderOfItsOwn) {
    testsupport::WriteBytes(m_folder.LevelPath(1), "the player's own level");
    OpenBoard(PairBoard(), "4");
    ASSERT_TRUE(WaitForAnswer());
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_LEVEL_TEST_IN_GAME));

    ASSERT_EQ(m_launches.size(), 1u);
    const Launch& launch = m_launches[0];
    // The game's program, from beside this one and named as programs are here.
    const fs::path self = fs::u8path(platform::ProgramPath());
    ASSERT_FALSE(self.empty());
    const fs::path program = fs::u8path(launch.file);
    EXPECT_EQ(program.stem(), "zunt");
    EXPECT_EQ(program.extension(), self.extension());
    EXPECT_EQ(program.parent_path(), self.parent_path());
    EXPECT_TRUE(launch.params.empty());
    EXPECT_EQ(launch.level, LevelBytes(PairBoard(), "1", "\r\n")) << "par: the shortest solution";
    EXPECT_NE(fs::canonical(launch.directory), fs::canonical(m_folder.Path()));
    EXPECT_EQ(testsupport::ReadBytes(m_folder.LevelPath(1)), "the player's own level");
    EXPECT_TRUE(m_boxes.empty());

    // The game closed, leaving its progress: the folder goes with the editor.
    testsupport::WriteBytes(fs::path(launch.directory) / "levels/settings.dat", "\1\1\r\n0");
    CloseEditor();
    EXPECT_FALSE(fs::exists(launch.directory));
}

// A game still open reads its level again to restart it: closing the editor
// leaves its folder alone.
TEST_F(LaunchTest, TheFolderOfAGameStillOpenOutlivesTheEditor) {
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_LEVEL_TEST_IN_GAME));
    ASSERT_EQ(m_launches.size(), 1u);
    const fs::path folder = m_launches[0].directory;
    CloseEditor();
    EXPECT_TRUE(fs::exists(folder / "levels/level1.lvl"));
    fs::remove_all(folder);
}

TEST_F(LaunchTest, AGameThatCannotStartIsReportedAndLeavesNoFolder) {
    m_bStarts = false;
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_LEVEL_TEST_IN_GAME));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "The game could not be started.");
    ASSERT_EQ(m_launches.size(), 1u);
    EXPECT_FALSE(fs::exists(m_launches[0].directory));
}

} // namespace
} // namespace edittest
