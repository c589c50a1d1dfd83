// Boards for the level tool tests, stated as ten rows of level-file codes.
#pragma once

#include <gtest/gtest.h>

#include "tools/levels/position.h"

inline levelkit::CPosition Board(const levelkit::BoardRows& rows) {
    levelkit::CPosition position;
    EXPECT_TRUE(position.SetRows(rows)) << "test board is not ten rows of ten codes";
    return position;
}

// An 8 by 8 room inside a frame of walls, with one row replaced.
inline levelkit::BoardRows RoomWithRow(int r, const std::string& row) {
    levelkit::BoardRows rows = {"9999999999", "9000000009", "9000000009", "9000000009",
                                "9000000009", "9000000009", "9000000009", "9000000009",
                                "9000000009", "9999999999"};
    rows[r] = row;
    return rows;
}
