// A temporary working folder with a levels folder of test levels. The test
// process works inside it while the object lives, because the game finds its
// files relative to the current working directory.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace shelltest {

using LevelRows = std::array<const char*, 10>;

class CGameFolder {
public:
    CGameFolder();
    ~CGameFolder();
    CGameFolder(const CGameFolder&) = delete;
    CGameFolder& operator=(const CGameFolder&) = delete;

    // levels/level<n>.lvl: ten rows of ten codes and the par line.
    void WriteLevel(int n, const LevelRows& rows, int par) const;
    void WriteProgress(const std::string& bytes) const;
    // The bytes of levels/settings.dat, or nothing when it does not exist.
    std::optional<std::string> ReadProgress() const;

    const std::string& Path() const { return m_path; }
    std::string LevelsPath() const { return m_path + "/levels"; }

private:
    std::string m_path;
    std::string m_oldCwd;
};

// The stored progress: level byte, highest-level byte, CR LF, score text.
std::string ProgressBytes(int level, int maxLevel, int score);

// Test levels. Walls all round; the inner cells as drawn.
//
// Two green blocks apart in row 4: Up and Down keep them apart, a horizontal
// move brings them side by side and clears the level.
extern const LevelRows kTwoGreens;
// One block of each colour and a stone, none of which can ever match.
extern const LevelRows kOneOfEach;
// A long way for one green block to the right (16 ticks) before a second
// green block stops it, then a clear.
extern const LevelRows kLongSlide;

} // namespace shelltest
