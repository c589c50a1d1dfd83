#include "random_level.h"

#include "game/tile_kind.h"

#include <random>

namespace {

// Chance, in percent, of each kind in one part of the board; what is left
// over is empty.
struct Mix {
    int nWall;
    int nStone;
    int nBlock;
};

char RandomCode(std::mt19937& rng, const Mix& mix, int nColours) {
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    if (roll < mix.nWall)
        return '9';
    if (roll < mix.nWall + mix.nStone)
        return 'x';
    if (roll < mix.nWall + mix.nStone + mix.nBlock)
        return "abc"[std::uniform_int_distribution<int>(0, nColours - 1)(rng)];
    return '0';
}

bool IsBorder(int c, int r) {
    return c == 0 || r == 0 || c == BOARD_SIZE - 1 || r == BOARD_SIZE - 1;
}

} // namespace

RandomCase MakeRandomCase(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto percent = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    // Few colours and few blocks make clears, chains and the won state common;
    // many make long slides into crowds.
    const int nColours = percent(1, 3);
    const Mix border{percent(0, 100), percent(0, 10), percent(0, 15)};
    const Mix inner{percent(0, 25), percent(0, 15), percent(3, 40)};

    RandomCase result;
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            const Mix& mix = IsBorder(c, r) ? border : inner;
            result.levelText += RandomCode(rng, mix, nColours);
        }
        result.levelText += '\n';
    }
    result.levelText += std::to_string(percent(0, 99)) + '\n';

    const int nMoves = percent(1, 30);
    for (int i = 0; i < nMoves; ++i)
        result.moves += "LRUD"[percent(0, 3)];
    return result;
}
