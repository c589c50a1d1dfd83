/*
 * Builds the throwaway game folder that the shell tests run in, and writes and reads its level and
 * progress files byte for byte. The constructor makes the folder and moves the whole process into
 * it, and the destructor moves back and deletes it, so two such objects must be destroyed in
 * reverse order.
 */
#include "game_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

namespace shelltest {

const LevelRows kTwoGreens = {
    "9999999999", "9000000009", "9000000009", "9000000009", "9a0a000009",
    "9000000009", "9000000009", "9000000009", "9000000009", "9999999999",
};

const LevelRows kOneOfEach = {
    "9999999999", "9a00000009", "9000000009", "900b000009", "9000000009",
    "90000c0009", "9000000009", "9000000x09", "9000000009", "9999999999",
};

// The second green stands in the wall's place in column 9, so the first slides from column 1 to
// column 8.
const LevelRows kLongSlide = {
    "9999999999", "9000000009", "9000000009", "9000000009", "9a0000000a",
    "9000000009", "9000000009", "9000000009", "9000000009", "9999999999",
};

CGameFolder::CGameFolder() : m_oldCwd(fs::current_path().string()) {
    // mkdtemp writes the chosen name over the X's, so afterwards pattern holds the real path.
    std::string pattern = (fs::temp_directory_path() / "zunt-shell-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
    fs::create_directory(LevelsPath());
    fs::current_path(m_path);
}

CGameFolder::~CGameFolder() {
    std::error_code ec;
    // Leaves the folder before deleting it. The error_code forms keep the destructor from
    // throwing.
    fs::current_path(m_oldCwd, ec);
    fs::remove_all(m_path, ec);
}

void CGameFolder::WriteLevel(int n, const LevelRows& rows, int par) const {
    std::ofstream out(LevelsPath() + "/level" + std::to_string(n) + ".lvl", std::ios::binary);
    for (const char* row : rows)
        out << row << "\r\n";
    out << par << "\r\n";
}

void CGameFolder::WriteProgress(const std::string& bytes) const {
    std::ofstream out(LevelsPath() + "/settings.dat", std::ios::binary);
    out << bytes;
}

std::optional<std::string> CGameFolder::ReadProgress() const {
    std::ifstream in(LevelsPath() + "/settings.dat", std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ProgressBytes(int level, int maxLevel, int score) {
    std::string bytes;
    // Both levels are single raw bytes, but the score is decimal text: (2, 2, 5) gives 02 02 0D 0A
    // and then the character 5.
    bytes += static_cast<char>(level);
    bytes += static_cast<char>(maxLevel);
    bytes += "\r\n";
    bytes += std::to_string(score);
    return bytes;
}

} // namespace shelltest
