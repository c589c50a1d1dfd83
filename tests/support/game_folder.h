// A temporary game folder: a fresh folder with an empty levels/ folder in it,
// made the current working directory while the object lives, because the game
// finds its files relative to the working directory. The old working directory
// comes back and the folder is removed when the object goes.
#pragma once

#include "support/temp_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

class CGameFolder {
public:
    // The folder is made in the system's temporary folder, named after prefix.
    // Throws std::runtime_error when it cannot be made.
    explicit CGameFolder(std::string_view prefix = "zunt-test");
    ~CGameFolder();
    CGameFolder(const CGameFolder&) = delete;
    CGameFolder& operator=(const CGameFolder&) = delete;

    const std::filesystem::path& Path() const { return m_folder.Path(); }
    std::filesystem::path LevelsPath() const { return Path() / "levels"; }
    std::filesystem::path LevelPath(int n) const;

    // levels/level<n>.lvl: each row, then the par line, each followed by
    // lineEnd. Rows is any sequence of strings or C strings.
    template <class Rows>
    void WriteLevel(int n, const Rows& rows, int par, std::string_view lineEnd = "\r\n") const {
        std::string text;
        for (std::string_view row : rows)
            text.append(row).append(lineEnd);
        text.append(std::to_string(par)).append(lineEnd);
        WriteBytes(LevelPath(n), text);
    }
    void RemoveLevel(int n) const;

    // The bytes of levels/settings.dat; nothing when it does not exist.
    void WriteProgress(const std::string& bytes) const;
    std::optional<std::string> ReadProgress() const;

private:
    CTempFolder m_folder;
    std::filesystem::path m_oldCwd;
};

// The stored progress: level byte, highest-level byte, CR LF, score text.
std::string ProgressBytes(int level, int maxLevel, int score);

} // namespace testsupport
