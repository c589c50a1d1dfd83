// Move strings: one letter per move, L, R, U or D.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/rules.h"

namespace levelkit {

constexpr rules::Direction ALL_DIRECTIONS[] = {rules::Direction::Left, rules::Direction::Right,
                                               rules::Direction::Up, rules::Direction::Down};

char LetterOf(rules::Direction dir);

// Parses `text` into `moves`. On an unknown letter returns false and sets
// `badIndex` to its position in `text`.
bool ParseMoves(const std::string& text, std::vector<rules::Direction>& moves,
                std::size_t& badIndex);

} // namespace levelkit
