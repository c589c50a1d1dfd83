// Checks a folder of level files as the game will meet them: numbered from 1
// without a gap, each well formed, each solvable, each par the optimal length.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace levelkit {

// Writes one line per level (its optimal length and reachable positions) and
// one line per problem to `out`. Returns true when there is no problem.
// `folder` must name an existing folder.
bool CheckLevelFolder(const std::string& folder, std::size_t budget, std::ostream& out);

} // namespace levelkit
