// The rules of sliding and matching, written once over any grid, so that the
// game board and the level tools (replay, solver, checker) play identically.
//
// A Grid offers, for 0 <= c, r < BOARD_SIZE:
//   int  Kind(int c, int r) const;            the TileKind standing in (c, r)
//   void Swap(int c1, int r1, int c2, int r2); exchange the two cells' tiles
//   void Mark(int c, int r);                   choose (c, r) for clearing
//   void ClearIfMarked(int c, int r);          clear (c, r) if chosen, unmark it
#pragma once

#include "game/tile_kind.h"

namespace rules {

enum class Direction { Left, Right, Up, Down };

// A tile moves one cell when it is neither a wall nor empty and the cell ahead
// of it is empty.
constexpr bool CanMove(int kind, int kindAhead) {
    return kind != TILE_WALL && kind != TILE_EMPTY && kindAhead == TILE_EMPTY;
}

// One pass over the source cells, nearest the target edge first: every tile
// that has not reached its final cell moves by exactly one cell.
template <class Grid> bool SlidePass(Grid& grid, Direction dir) {
    bool moved = false;
    auto step = [&](int c, int r, int nc, int nr) {
        if (CanMove(grid.Kind(c, r), grid.Kind(nc, nr))) {
            grid.Swap(c, r, nc, nr);
            moved = true;
        }
    };
    switch (dir) {
    case Direction::Right:
        for (int c = BOARD_SIZE - 2; c >= 0; --c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                step(c, r, c + 1, r);
        break;
    case Direction::Left:
        for (int c = 1; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                step(c, r, c - 1, r);
        break;
    case Direction::Down:
        for (int r = BOARD_SIZE - 2; r >= 0; --r)
            for (int c = 0; c < BOARD_SIZE; ++c)
                step(c, r, c, r + 1);
        break;
    case Direction::Up:
        for (int r = 1; r < BOARD_SIZE; ++r)
            for (int c = 0; c < BOARD_SIZE; ++c)
                step(c, r, c, r - 1);
        break;
    }
    return moved;
}

// Slides every block and stone as far as it goes. `changed` is the caller's
// work flag: true while passes still move tiles, false on return. Returns the
// number of passes made: the longest distance a tile travelled plus one.
template <class Grid> int Slide(Grid& grid, Direction dir, bool& changed) {
    int passes = 0;
    changed = true;
    while (changed) {
        changed = SlidePass(grid, dir);
        ++passes;
    }
    return passes;
}

// Marks every inner block with a same-coloured neighbour, judged on the board
// as it stands, then clears the marked ones. Returns whether any was cleared.
template <class Grid> bool ClearMatches(Grid& grid) {
    bool cleared = false;
    for (int r = INNER_FIRST; r <= INNER_LAST; ++r) {
        for (int c = INNER_FIRST; c <= INNER_LAST; ++c) {
            const int k = grid.Kind(c, r);
            if (!IsBlockKind(k))
                continue;
            if (grid.Kind(c + 1, r) == k || grid.Kind(c - 1, r) == k || grid.Kind(c, r + 1) == k ||
                grid.Kind(c, r - 1) == k) {
                grid.Mark(c, r);
                cleared = true;
            }
        }
    }
    for (int r = INNER_FIRST; r <= INNER_LAST; ++r)
        for (int c = INNER_FIRST; c <= INNER_LAST; ++c)
            grid.ClearIfMarked(c, r);
    return cleared;
}

// True when no block stands in the inner area; border blocks and stones do
// not count.
template <class Grid> bool IsCleared(const Grid& grid) {
    for (int r = INNER_FIRST; r <= INNER_LAST; ++r)
        for (int c = INNER_FIRST; c <= INNER_LAST; ++c)
            if (IsBlockKind(grid.Kind(c, r)))
                return false;
    return true;
}

enum class MoveResult { Settled, Cleared };

// One whole move without animation: the slide, then match passes, each
// followed by the same slide again, until a pass removes nothing or the
// inner area is clear. This is what the game's timed settle cycle does.
template <class Grid> MoveResult PlayMove(Grid& grid, Direction dir) {
    bool changed = false;
    Slide(grid, dir, changed);
    while (ClearMatches(grid)) {
        if (IsCleared(grid))
            return MoveResult::Cleared;
        Slide(grid, dir, changed);
    }
    return MoveResult::Settled;
}

} // namespace rules
