#include "tools/levels/level_source.h"

#include "game/level_file.h"

namespace levelkit {

bool LoadLevelPosition(const std::string& path, CPosition& position, int& par) {
    levelfile::Level level;
    if (!levelfile::Load(path, level))
        return false;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            position.SetKind(c, r, level.kind[c][r]);
    par = level.par;
    return true;
}

std::string LevelText(const CPosition& position, int par) {
    std::string text;
    for (const std::string& row : position.Rows())
        text += row + '\n';
    text += std::to_string(par) + '\n';
    return text;
}

} // namespace levelkit
