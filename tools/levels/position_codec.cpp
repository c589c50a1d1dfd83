#include "tools/levels/position_codec.h"

namespace levelkit {
namespace {

// Three-bit codes of the movable contents of a cell.
constexpr int KINDS[] = {TILE_EMPTY, TILE_GREEN, TILE_PINK, TILE_BLUE, TILE_STONE};

std::uint64_t CodeOf(int kind) {
    for (std::uint64_t code = 0; code < 5; ++code)
        if (KINDS[code] == kind)
            return code;
    return 0;
}

} // namespace

CPositionCodec::CPositionCodec(const CPosition& start) {
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            if (start.Kind(c, r) == TILE_WALL) {
                m_walls.SetKind(c, r, TILE_WALL);
                continue;
            }
            m_cells.push_back(static_cast<std::uint8_t>(c * BOARD_SIZE + r));
        }
    }
    const int cells = static_cast<int>(m_cells.size());
    m_nWords = cells == 0 ? 1 : (cells + CELLS_PER_WORD - 1) / CELLS_PER_WORD;
}

void CPositionCodec::Encode(const CPosition& position, std::uint64_t* out) const {
    for (int w = 0; w < m_nWords; ++w)
        out[w] = 0;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const int cell = m_cells[i];
        const std::uint64_t code = CodeOf(position.Kind(cell / BOARD_SIZE, cell % BOARD_SIZE));
        out[i / CELLS_PER_WORD] |= code << (3 * (i % CELLS_PER_WORD));
    }
}

void CPositionCodec::Decode(const std::uint64_t* in, CPosition& position) const {
    position = m_walls;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const int cell = m_cells[i];
        const auto code = (in[i / CELLS_PER_WORD] >> (3 * (i % CELLS_PER_WORD))) & 7u;
        position.SetKind(cell / BOARD_SIZE, cell % BOARD_SIZE, KINDS[code]);
    }
}

} // namespace levelkit
