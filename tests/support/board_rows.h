// Boards stated as ten strings of level codes, top row first: "9a0b00x009".
#pragma once

#include "game/level_file.h"
#include "game/tile_kind.h"

#include <array>
#include <ostream>
#include <string>

namespace testing_rows {

// A board's rows; a distinct type so that failures print one row per line.
struct Rows : std::array<std::string, BOARD_SIZE> {};

inline void PrintTo(const Rows& rows, std::ostream* os) {
    for (const std::string& row : rows)
        *os << "\n  " << row;
}

// Any grid with Kind(c, r), written as rows.
template <class Grid> Rows RowsOf(const Grid& grid) {
    Rows rows;
    for (int r = 0; r < BOARD_SIZE; ++r)
        for (int c = 0; c < BOARD_SIZE; ++c)
            rows[r] += levelfile::CodeOfKind(grid.Kind(c, r));
    return rows;
}

// A kind[column][row] array seen as a grid.
struct CKindGrid {
    const int (&kind)[BOARD_SIZE][BOARD_SIZE];
    int Kind(int c, int r) const { return kind[c][r]; }
};

inline Rows RowsOf(const int (&kind)[BOARD_SIZE][BOARD_SIZE]) {
    return RowsOf(CKindGrid{kind});
}

// A board of empty cells.
inline Rows EmptyRows() {
    Rows rows;
    rows.fill(std::string(BOARD_SIZE, '0'));
    return rows;
}

} // namespace testing_rows
