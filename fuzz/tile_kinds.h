// The fuzz targets' check on a kind: one of the six, whatever the input was.
#pragma once

#include "game/tile_kind.h"

inline bool IsTileKind(int kind) {
    return kind == TILE_EMPTY || kind == TILE_WALL || kind == TILE_STONE || IsBlockKind(kind);
}
