// Packs a position into a few 64-bit words for the search's position store.
// Walls never move and nothing turns into a wall, so only the other cells of
// the starting position are stored, three bits each.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/levels/position.h"

namespace levelkit {

class CPositionCodec {
public:
    // `start` fixes the walls of every position this codec packs.
    explicit CPositionCodec(const CPosition& start);

    int Words() const { return m_nWords; }
    // Writes Words() words to `out`.
    void Encode(const CPosition& position, std::uint64_t* out) const;
    void Decode(const std::uint64_t* in, CPosition& position) const;

private:
    static constexpr int CELLS_PER_WORD = 21; // 21 cells of 3 bits fit 63 bits

    CPosition m_walls;                 // the start with every non-wall cell empty
    std::vector<std::uint8_t> m_cells; // c * BOARD_SIZE + r of each non-wall cell
    int m_nWords;
};

} // namespace levelkit
