// The one-character codes of the level file and the tile kinds they stand for.
#pragma once

#include "game/tile_kind.h"

namespace levelkit {

// Sets `kind` and returns true when `code` is one of the six level-file codes.
bool KindFromCode(char code, int& kind);

// The level-file code of a kind; a cleared block is an empty cell and prints "0".
char CodeFromKind(int kind);

} // namespace levelkit
