// The rules of sliding and matching, written once over any grid, so that the
// game board and the level tools (replay, solver, checker) play identically.
//
// A Grid offers, for 0 <= c, r < BOARD_SIZE:
//   int  Kind(int c, int r) const;            the TileKind standing in (c, r)
//   void Swap(int c1, int r1, int c2, int r2); exchange the two cells' tiles
//   void Mark(int c, int r);                   choose (c, r) for clearing
//   void ClearIfMarked(int c, int r);          clear (c, r) if chosen, unmark it
#pragma once

#include <cstdint>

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

// A second formulation of the same move, for grids that only tell kinds
// apart and keep a list of their tiles (the solver's). The result is the one
// arrangement the passes above reach: in every run of a line, bounded by walls
// or edges, the blocks and stones close up at the end the slide moves toward,
// in the order they stood. So one sweep over the tiles suffices: the first
// tile met in a run rests at the run's end, each further one right behind the
// tile before it. The runs are told apart by their ends, so the tiles of
// different lines may come in any mix. Empty cells are not tracked, so it only
// fits grids where no empty tile has an identity of its own.
//
// A TileGrid keeps its blocks and stones as tiles numbered 0..n-1, names its
// cells by ints and offers:
//   int  SortTiles(Direction dir);
//        numbers the tiles so that along every line of `dir` (the rows for
//        Left and Right, the columns for Up and Down) they ascend left to
//        right and top to bottom; returns how many there are
//   int  CellOfTile(int tile) const;
//   int  RunEndOf(Direction dir, int cell) const;
//        where a tile alone in its run stops sliding from cell (RunEnd below)
//   int  Behind(Direction dir, int cell) const;     the next cell against dir
//   void MoveTile(int tile, int to);   to is empty, or the tile's own cell
//   CellSet Tiles() const;             the cells of the blocks and stones
//   CellSet Walls() const;
//   CellSet BlocksOf(int kind) const;  the cells of the blocks of one colour
//   void ClearTiles(CellSet cells);    each holds a block, which vanishes;
//                                      the others keep their order
// where the cell of column c, row r is r * BOARD_SIZE + c.

// A set of cells, cell r * BOARD_SIZE + c being bit r * BOARD_SIZE + c of
// the 128 bits high:low.
struct CellSet {
    std::uint64_t low = 0, high = 0;

    constexpr CellSet operator|(CellSet other) const {
        return {low | other.low, high | other.high};
    }
    constexpr CellSet operator&(CellSet other) const {
        return {low & other.low, high & other.high};
    }
    constexpr CellSet operator~() const { return {~low, ~high}; }
    constexpr bool IsEmpty() const { return (low | high) == 0; }
    // Every cell moved n cells toward higher (Plus) or lower (Minus) numbers,
    // 0 < n < 64; cells moved past either end are lost.
    constexpr CellSet Plus(int n) const { return {low << n, (high << n) | (low >> (64 - n))}; }
    constexpr CellSet Minus(int n) const { return {(low >> n) | (high << (64 - n)), high >> n}; }
    constexpr void Add(int cell) {
        if (cell < 64)
            low |= std::uint64_t{1} << cell;
        else
            high |= std::uint64_t{1} << (cell - 64);
    }
};

constexpr CellSet ColumnCells(int c) {
    CellSet column;
    for (int r = 0; r < BOARD_SIZE; ++r)
        column.Add(r * BOARD_SIZE + c);
    return column;
}

constexpr CellSet AllCells() {
    CellSet all;
    for (int c = 0; c < BOARD_SIZE; ++c)
        all = all | ColumnCells(c);
    return all;
}

constexpr CellSet InnerCells() {
    CellSet inner;
    for (int r = INNER_FIRST; r <= INNER_LAST; ++r)
        for (int c = INNER_FIRST; c <= INNER_LAST; ++c)
            inner.Add(r * BOARD_SIZE + c);
    return inner;
}

// The last cell before a wall or the edge, going from (c, r) in `dir`: where
// a tile alone in its run stops. Only walls are looked at.
template <class Grid>
void RunEnd(const Grid& grid, int c, int r, Direction dir, int& endC, int& endR) {
    const int dc = dir == Direction::Left ? -1 : (dir == Direction::Right ? 1 : 0);
    const int dr = dir == Direction::Up ? -1 : (dir == Direction::Down ? 1 : 0);
    endC = c;
    endR = r;
    for (;;) {
        const int nc = endC + dc, nr = endR + dr;
        if (nc < 0 || nc >= BOARD_SIZE || nr < 0 || nr >= BOARD_SIZE ||
            grid.Kind(nc, nr) == TILE_WALL)
            return;
        endC = nc;
        endR = nr;
    }
}

// True when some block or stone has an empty cell next to it in `dir`:
// exactly when a slide moves anything. The empty cells moved one cell
// against `dir` land on the tiles that can move; a row's end cell moved off
// its row lands on the far end of the next row, which never moves that way.
template <class TileGrid> bool CanSlide(const TileGrid& grid, Direction dir) {
    constexpr CellSet ALL = AllCells(), NOT_FIRST = ~ColumnCells(0),
                      NOT_LAST = ~ColumnCells(BOARD_SIZE - 1);
    const CellSet tiles = grid.Tiles();
    const CellSet empty = ALL & ~(tiles | grid.Walls());
    switch (dir) {
    case Direction::Left:
        return !(tiles & empty.Plus(1) & NOT_FIRST).IsEmpty();
    case Direction::Right:
        return !(tiles & empty.Minus(1) & NOT_LAST).IsEmpty();
    case Direction::Up:
        return !(tiles & empty.Plus(BOARD_SIZE)).IsEmpty();
    case Direction::Down:
        break;
    }
    return !(tiles & empty.Minus(BOARD_SIZE)).IsEmpty();
}

// Slide in one sweep over the tiles; CanSlide tells beforehand whether any
// tile moves.
template <class TileGrid> void SlideTiles(TileGrid& grid, Direction dir) {
    int ends[BOARD_SIZE * BOARD_SIZE];
    // By the end cell of a run: where its next tile comes to rest.
    int nextRest[BOARD_SIZE * BOARD_SIZE];
    const int count = grid.SortTiles(dir);
    for (int t = 0; t < count; ++t) {
        ends[t] = grid.RunEndOf(dir, grid.CellOfTile(t));
        nextRest[ends[t]] = ends[t];
    }
    // In their numbering the tiles nearest the left and top edges come first.
    const bool nearFirst = dir == Direction::Left || dir == Direction::Up;
    for (int n = 0; n < count; ++n) {
        const int t = nearFirst ? n : count - 1 - n;
        const int rest = nextRest[ends[t]];
        nextRest[ends[t]] = grid.Behind(dir, rest);
        grid.MoveTile(t, rest);
    }
}

// ClearMatches over the tiles: every inner block with a same-coloured
// neighbour, judged before any is cleared, becomes empty. A colour's blocks
// moved one cell left, right, up and down together cover every cell beside
// one of them; an inner cell moved off its row's end lands in the border
// ring, which is never marked.
template <class TileGrid> bool ClearTileMatches(TileGrid& grid) {
    constexpr CellSet INNER = InnerCells();
    CellSet marked;
    for (int kind : {TILE_GREEN, TILE_PINK, TILE_BLUE}) {
        const CellSet blocks = grid.BlocksOf(kind);
        const CellSet beside =
            blocks.Plus(1) | blocks.Minus(1) | blocks.Plus(BOARD_SIZE) | blocks.Minus(BOARD_SIZE);
        marked = marked | (blocks & beside & INNER);
    }
    if (marked.IsEmpty())
        return false;
    grid.ClearTiles(marked);
    return true;
}

// IsCleared over the tiles.
template <class TileGrid> bool IsClearedOfTiles(const TileGrid& grid) {
    const CellSet blocks =
        grid.BlocksOf(TILE_GREEN) | grid.BlocksOf(TILE_PINK) | grid.BlocksOf(TILE_BLUE);
    return (blocks & InnerCells()).IsEmpty();
}

// PlayMove over the tiles. `changed` tells whether the grid differs from
// before the move. A grid that a whole move left behind (`settled`) has no
// inner block beside one of its colour, so when its slide moves nothing the
// match pass could clear nothing either, and is skipped.
template <class TileGrid>
MoveResult PlayTileMove(TileGrid& grid, Direction dir, bool& changed, bool settled = false) {
    changed = CanSlide(grid, dir);
    if (changed)
        SlideTiles(grid, dir);
    if (!changed && settled)
        return MoveResult::Settled;
    while (ClearTileMatches(grid)) {
        changed = true;
        if (IsClearedOfTiles(grid))
            return MoveResult::Cleared;
        SlideTiles(grid, dir);
    }
    return MoveResult::Settled;
}

} // namespace rules
