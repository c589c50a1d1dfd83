// Test in Game: the game, started on this board as its level 1, in a game
// folder of its own under the system's temporary folder, so the player's
// own levels and progress stay untouched.
#include "editor/edit_view.h"

#include "editor/answer_text.h"
#include "editor/edit_texts.h"
#include "editor/res/edit_resource.h"
#include "game/level_file.h"
#include "game/replace_file.h"

#include "platform/shell.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// A new folder "zunt-test-game-<n>" holding an empty levels folder; empty
// when none could be made.
std::string MakeGameFolder() {
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error)
        return std::string();
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = base / ("zunt-test-game-" + std::to_string(random() % 1000000));
        if (fs::create_directory(folder, error) && fs::create_directory(folder / "levels", error))
            return folder.u8string();
    }
    return std::string();
}

// The game's program, beside this one's and named like it.
std::string GameProgram() {
    const std::string path = platform::ProgramPath();
    if (path.empty())
        return std::string();
    const fs::path self = fs::u8path(path);
    return (self.parent_path() / ("zunt" + self.extension().u8string())).u8string();
}

} // namespace

void CEditView::OnLevelTestInGame() {
    StopPlaying();
    const std::string folder = MakeGameFolder();
    bool bStarted = false;
    if (!folder.empty()) {
        const int nPar = NoParReason(&m_answer) == 0 ? int(m_answer.moves.size()) : m_doc.m_nPar;
        const std::string level = (fs::u8path(folder) / levelfile::PathFor(1)).u8string();
        bStarted =
            replacefile::Replace(level, m_doc.FileBytes(nPar)) &&
            reinterpret_cast<std::uintptr_t>(ShellExecute(m_hWnd, "open", GameProgram().c_str(),
                                                          nullptr, folder.c_str(), SW_SHOW)) > 32;
        std::error_code error;
        if (bStarted)
            m_testFolders.push_back(folder);
        else
            fs::remove_all(fs::u8path(folder), error);
    }
    if (!bStarted)
        MessageBox(LoadText(IDS_TEST_FAILED).c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void CEditView::OnHelpKeys() {
    MessageBox(LoadText(IDS_HELP_KEYS).c_str(), nullptr, MB_OK | MB_ICONASTERISK);
}
