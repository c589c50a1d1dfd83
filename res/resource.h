// Resource ids of the program: the menu, icon and title share IDR_MAINFRAME.
// Plain #defines so that both C++ and the resource script can include this.
#pragma once

#define IDR_MAINFRAME 128

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_QUICKHELP 138

// Tile pictures
#define IDB_TILE_GREEN 133
#define IDB_TILE_WALL 135
#define IDB_TILE_PINK 136
#define IDB_TILE_BLUE 140
#define IDB_TILE_STONE 141

// Button pictures, normal and pressed
#define IDB_LEFT 143
#define IDB_DOWN 144
#define IDB_RIGHT 145
#define IDB_UP 146
#define IDB_UP_PRESSED 147
#define IDB_LEFT_PRESSED 148
#define IDB_RIGHT_PRESSED 149
#define IDB_DOWN_PRESSED 150
#define IDB_RESTART_PRESSED 151
#define IDB_RESTART 152

// Menu commands of the game (the framework supplies ID_APP_EXIT and ID_APP_ABOUT)
#define ID_GAME_RESTART 137
#define ID_HELP_QUICKHELP 139
#define ID_LEVEL_NEXT 154
#define ID_LEVEL_PREVIOUS 155
#define ID_GAME_RESET 156

// Prompts of the string table: %1 is the file or folder, %2 the system's reason
#define IDS_PROGRESS_NOT_SAVED 200
#define IDS_PROGRESS_NOT_DELETED 201
#define IDS_FOLDER_NOT_MADE 202
#define IDS_FOLDER_NO_LEVELS 203
#define IDS_FOLDER_NOT_WRITABLE 204
