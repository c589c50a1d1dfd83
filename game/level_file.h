// Level files: ten lines of ten one-character codes (one line per board row,
// top row first, column 0 first) and a par line, read in text mode.
//
// Codes: "0" empty, "9" wall, "a" green, "b" pink, "c" blue, "x" stone.
//
// Reading a grid never touches anything outside the 10 by 10 board, whatever
// the file holds. The stream is consumed exactly as the game always has, so
// the par line is found at the same place; only what is stored is confined:
// - every cell starts as TILE_EMPTY, so a cell no valid code reached (a short
//   file, a short line) stays empty;
// - a line end moves to column 0 of the next row and is not counted;
// - every other character advances the column and the count of codes, and
//   reading stops after the hundredth; a code stores its kind in its cell
//   only while column and row are both 0..9, so codes past column 9 or past
//   row 9 are ignored;
// - a character that is not a code (a byte 255 included) stores nothing, and
//   its cell stays empty; only a whole UTF-8 byte order mark at the very start
//   is skipped without taking cells.
#pragma once

#include "game/tile_kind.h"

#include <istream>
#include <string>

namespace levelfile {

// "level%d.lvl": the name of a level's file in a levels folder.
std::string FileName(int level);
// "levels/level%d.lvl", relative to the working folder.
std::string PathFor(int level);

struct Level {
    int kind[BOARD_SIZE][BOARD_SIZE] = {}; // kind[column][row]
    int par = 0;
};

// The TileKind a code character stands for, or -1 when it is no code.
int KindOfCode(char code);
// The code character of a TileKind ('?' for a value that is no kind).
char CodeOfKind(int kind);

// The UTF-8 byte order mark some editors write at the start of a text file.
inline const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Reads the grid from a text-mode stream positioned at the file's start,
// skipping a byte order mark there; no other byte changes meaning.
// Leaves the stream right after the hundredth character counted (before the
// line end that closes line 10 in a well-formed file), or at the end.
void ReadGrid(std::istream& text, int (&kind)[BOARD_SIZE][BOARD_SIZE]);

// Reads the par after ReadGrid: two line reads of at most two characters
// each, the second replacing the first, then the decimal value of the second
// (12 -> 12, 123 -> 12, -3 -> -3, an empty or missing line -> 0).
int ReadPar(std::istream& text);

// Reads grid and par from a text-mode stream at the file's start.
void Read(std::istream& text, Level& level);

// Opens the file in text mode (never creating it) and reads grid and par.
// False when the file cannot be opened; level is then untouched.
bool Load(const std::string& path, Level& level);

} // namespace levelfile
