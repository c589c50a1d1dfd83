#include "game_folder.h"

#include "game/level_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

CGameFolder::CGameFolder(std::string_view prefix) : m_oldCwd(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_path = pattern;
    fs::create_directory(LevelsPath());
    fs::current_path(m_path);
}

CGameFolder::~CGameFolder() {
    std::error_code ec;
    fs::current_path(m_oldCwd, ec);
    fs::remove_all(m_path, ec);
}

fs::path CGameFolder::LevelPath(int n) const {
    return LevelsPath() / levelfile::FileName(n);
}

void CGameFolder::RemoveLevel(int n) const {
    fs::remove(LevelPath(n));
}

void CGameFolder::WriteProgress(const std::string& bytes) const {
    WriteFile(LevelsPath() / "settings.dat", bytes);
}

std::optional<std::string> CGameFolder::ReadProgress() const {
    std::ifstream in(LevelsPath() / "settings.dat", std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void CGameFolder::WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ProgressBytes(int level, int maxLevel, int score) {
    std::string bytes;
    bytes += static_cast<char>(level);
    bytes += static_cast<char>(maxLevel);
    bytes += "\r\n";
    bytes += std::to_string(score);
    return bytes;
}

} // namespace testsupport
