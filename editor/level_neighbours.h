// The level files of a folder in the game's order: level1.lvl, level2.lvl,
// ... level10.lvl, by number, not by name.
#pragma once

#include <string>

// The path of the level file of the same folder that comes before (nStep
// -1) or after (nStep 1) the file at path, skipping missing numbers; empty
// when there is none or path is not a "level<n>.lvl" file.
std::string NeighbourLevel(const std::string& path, int nStep);
