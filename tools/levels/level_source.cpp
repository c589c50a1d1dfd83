/*
 * Converts between level files and positions. Both readers let levelfile parse the text and then
 * copy the result through ToPosition, so a file on disk and bytes in memory give the same board.
 */
#include "tools/levels/level_source.h"

#include "game/level_file.h"
#include "game/text_mode.h"

namespace levelkit {

namespace {

void ToPosition(const levelfile::Level& level, CPosition& position, int& par) {
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            position.SetKind(c, r, level.kind[c][r]);
    par = level.par;
}

} // namespace

bool LoadLevelPosition(const std::string& path, CPosition& position, int& par) {
    levelfile::Level level;
    // On failure position and par are left untouched.
    if (!levelfile::Load(path, level))
        return false;
    ToPosition(level, position, par);
    return true;
}

void ReadLevelPosition(const std::string& bytes, CPosition& position, int& par) {
    textmode::CInputBytes text(bytes);
    levelfile::Level level;
    levelfile::Read(text, level);
    ToPosition(level, position, par);
}

std::string LevelText(const CPosition& position, int par) {
    std::string text;
    // Rows come in order from row 0, the order in which SetRows takes them.
    for (const std::string& row : position.Rows())
        text += row + '\n';
    text += std::to_string(par) + '\n';
    return text;
}

} // namespace levelkit
