/*
 * Translates between level-file characters and tile kinds with two switches that mirror each
 * other, so a new kind needs a case in both.
 */
#include "tools/levels/tile_codes.h"

namespace levelkit {

bool KindFromCode(char code, int& kind) {
    switch (code) {
    case '0':
        kind = TILE_EMPTY;
        return true;
    case 'a':
        kind = TILE_GREEN;
        return true;
    case 'b':
        kind = TILE_PINK;
        return true;
    case 'c':
        kind = TILE_BLUE;
        return true;
    case 'x':
        kind = TILE_STONE;
        return true;
    case '9':
        kind = TILE_WALL;
        return true;
    // `kind` keeps its old value here, so callers must check the result before using it.
    default:
        return false;
    }
}

char CodeFromKind(int kind) {
    switch (kind) {
    case TILE_GREEN:
        return 'a';
    case TILE_PINK:
        return 'b';
    case TILE_BLUE:
        return 'c';
    case TILE_STONE:
        return 'x';
    case TILE_WALL:
        return '9';
    default:
        return '0';
    }
}

} // namespace levelkit
