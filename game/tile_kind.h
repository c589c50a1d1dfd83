// The six kinds of tile and their board geometry.
#pragma once

enum TileKind : int {
    TILE_EMPTY = 0,
    TILE_GREEN = 10,
    TILE_PINK = 11,
    TILE_BLUE = 12,
    TILE_STONE = 19,
    TILE_WALL = 20,
};

constexpr int BOARD_SIZE = 10;
constexpr int TILE_SIZE = 32;

// The inner area: cells with both indices in 1..8. Only it is matched and
// searched for blocks left.
constexpr int INNER_FIRST = 1;
constexpr int INNER_LAST = BOARD_SIZE - 2;

constexpr bool IsBlockKind(int kind) {
    return kind == TILE_GREEN || kind == TILE_PINK || kind == TILE_BLUE;
}
