/*
 * Enters a temporary folder for the life of an object, leaves it again, and builds the paths and
 * bytes of the level and progress files in it.
 */
#include "game_folder.h"

#include "game/level_file.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace testsupport {

// The old working directory is read in the initialiser list, before the body changes it.
CGameFolder::CGameFolder(std::string_view prefix) : m_folder(prefix), m_oldCwd(fs::current_path()) {
    fs::create_directory(LevelsPath());
    fs::current_path(Path());
}

// The folder itself goes after this, once the old working directory is back.
CGameFolder::~CGameFolder() {
    std::error_code ec;
    fs::current_path(m_oldCwd, ec);
}

fs::path CGameFolder::LevelPath(int n) const {
    return LevelsPath() / levelfile::FileName(n);
}

void CGameFolder::RemoveLevel(int n) const {
    fs::remove(LevelPath(n));
}

void CGameFolder::WriteProgress(const std::string& bytes) const {
    WriteBytes(LevelsPath() / "settings.dat", bytes);
}

std::optional<std::string> CGameFolder::ReadProgress() const {
    std::ifstream in(LevelsPath() / "settings.dat", std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Level and highest level take one byte each, so 3, 5 and 120 give 0x03, 0x05, CR, LF and the text
// 120.
std::string ProgressBytes(int level, int maxLevel, int score) {
    std::string bytes;
    bytes += static_cast<char>(level);
    bytes += static_cast<char>(maxLevel);
    bytes += "\r\n";
    bytes += std::to_string(score);
    return bytes;
}

} // namespace testsupport
