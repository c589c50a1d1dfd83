#include "tools/levels/tile_board.h"

#include <cstring>

namespace levelkit {
const CCellBits::CSingles CCellBits::SINGLES;
const CTileBoard::CCellTables CTileBoard::CELL_TABLES;

CTileBoard::CCellTables::CCellTables() : nStep{-1, 1, -BOARD_SIZE, BOARD_SIZE} {}

CBoardLayout::CBoardLayout(const CPosition& start) {
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            const int cell = CellOf(c, r);
            m_nWallKind[cell] = start.Kind(c, r) == TILE_WALL ? TILE_WALL : TILE_EMPTY;
            if (m_nWallKind[cell] == TILE_WALL)
                m_walls.Add(cell);
            for (rules::Direction dir : {rules::Direction::Left, rules::Direction::Right,
                                         rules::Direction::Up, rules::Direction::Down}) {
                int endC = c, endR = r;
                rules::RunEnd(start, c, r, dir, endC, endR);
                m_nRunEnd[static_cast<int>(dir)][cell] =
                    static_cast<std::uint8_t>(CellOf(endC, endR));
            }
        }
    }
}

void CTileBoard::ClearTiles(rules::CellSet cells) {
    int cleared[BOARD_SIZE * BOARD_SIZE];
    const int count = CCellBits(cells).Ascending(cleared);
    for (int i = 0; i < count; ++i)
        m_nKind[cleared[i]] = KindByte{TILE_EMPTY};
    for (CCellBits& set : m_tiles)
        set.Remove(cells);
}

CTileBoard::CTileBoard(const CBoardLayout& layout) : m_pLayout(&layout) {
    std::memcpy(m_nKind, layout.WallKinds(), sizeof m_nKind);
}

void CTileBoard::SetPosition(const CPosition& position) {
    *this = CTileBoard(*m_pLayout);
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            const int kind = position.Kind(c, r);
            if (kind != TILE_EMPTY && kind != TILE_WALL)
                PlaceTile(CBoardLayout::CellOf(c, r), kind);
        }
    }
}

CPosition CTileBoard::Position() const {
    CPosition position;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            position.SetKind(c, r, KindAt(CBoardLayout::CellOf(c, r)));
    return position;
}

} // namespace levelkit
