// Random levels and move strings for the cross-check, reproducible from a
// seed: every cell anywhere on the board, borders included, may hold any
// kind, in proportions that change from board to board so that crowded,
// sparse, walled and open boards all occur.
#pragma once

#include <cstdint>
#include <string>

struct RandomCase {
    std::string levelText; // ten rows of codes and a par line, LF ends
    std::string moves;     // 1..30 letters L, R, U, D
};

RandomCase MakeRandomCase(std::uint32_t seed);
