// Resource ids of the level editor. The tile pictures keep the game's ids
// (res/resource.h), so the game's tile code loads them here too. Plain
// #defines so that both C++ and the resource script can include this.
#pragma once

#define IDR_EDITFRAME 128

// Menu commands
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_EDIT_UNDO 0xE12B
#define ID_EDIT_REDO 0xE12C
#define ID_EDIT_CLEAR_BOARD 32771
#define ID_LEVEL_PLAY_SOLUTION 32772
#define ID_LEVEL_TEST_IN_GAME 32773

// The answer panel
#define IDS_ANSWER_SEARCHING 200
#define IDS_ANSWER_ONE_MOVE 201
#define IDS_ANSWER_MOVES 202
#define IDS_ANSWER_NO_SOLUTION 203
#define IDS_ANSWER_GAVE_UP 204
#define IDS_ANSWER_CAN_BE_LOST 205
#define IDS_ANSWER_CANNOT_BE_LOST 206
#define IDS_ANSWER_ONE_POSITION 207
#define IDS_ANSWER_POSITIONS 208
#define IDS_ANSWER_PLAYING 209

// Problems of the board
#define IDS_PROBLEM_NO_INNER_BLOCK 220
#define IDS_PROBLEM_LONE_BLOCK 221
#define IDS_PROBLEM_PAR 222
#define IDS_COLOUR_GREEN 223
#define IDS_COLOUR_PINK 224
#define IDS_COLOUR_BLUE 225

// Files and questions
#define IDS_UNTITLED 240
#define IDS_TITLE 241
#define IDS_FILE_FILTER 242
#define IDS_SAVE_CHANGES 243
#define IDS_SAVE_NO_PAR 244
#define IDS_SAVE_FAILED 245
#define IDS_OPEN_FAILED 246
#define IDS_OPEN_PROBLEMS 247
#define IDS_OPEN_PROBLEM_LINE 248
#define IDS_REASON_SEARCHING 249
#define IDS_REASON_NO_SOLUTION 250
#define IDS_REASON_GAVE_UP 251
#define IDS_TEST_FAILED 252
#define IDS_REASON_TOO_LONG 253
