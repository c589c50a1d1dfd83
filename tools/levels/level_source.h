// Reads a level file into a position through the game's own level reader, so
// the tools see exactly the board the game sees.
#pragma once

#include <string>

#include "tools/levels/position.h"

namespace levelkit {

// False when the file cannot be opened.
bool LoadLevelPosition(const std::string& path, CPosition& position, int& par);
// The same from the bytes of a level file already read.
void ReadLevelPosition(const std::string& bytes, CPosition& position, int& par);

// The level file text of a position and its par: ten rows and the par, LF ends.
std::string LevelText(const CPosition& position, int par);

} // namespace levelkit
