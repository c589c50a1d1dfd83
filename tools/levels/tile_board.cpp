/*
 * Keeps a board in two forms that must agree: a numbered list of tiles, and one bit set of cells
 * per kind. Placing, clearing and renumbering each update both, since slides walk the list while
 * clears and packing use the sets. Walls and run ends sit in a layout computed once from the start
 * position, which the boards of a level share through a pointer.
 */
#include "tools/levels/tile_board.h"

namespace levelkit {
const CCellBits::CSingles CCellBits::SINGLES;
const CTileBoard::CCellTables CTileBoard::CELL_TABLES;

// Indexed by the direction's numeric value, so the order here has to match the enum. Behind
// subtracts the step: with a step of 10, the cell behind 37 is 27.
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

// Survivors move down over the gaps in their old order, so a list in row order stays so and
// m_bRowOrder needs no update.
void CTileBoard::ClearTiles(rules::CellSet cells) {
    int kept = 0;
    for (int t = 0; t < m_nCount; ++t) {
        const int cell = m_nCell[t];
        // Cells 0 to 63 are in `low`, the rest in `high`: cell 70 tests bit 6 of `high`.
        const std::uint64_t word = cell < 64 ? cells.low >> cell : cells.high >> (cell - 64);
        if ((word & 1) != 0)
            continue;
        m_nCell[kept] = m_nCell[t];
        m_nSet[kept] = m_nSet[t];
        ++kept;
    }
    // A call that removes no tile keeps the note, as the kinds still stand as placed.
    m_bNoted = m_bNoted && kept == m_nCount;
    m_nCount = kept;
    for (CCellBits& set : m_tiles)
        set.Remove(cells);
}

void CTileBoard::SortInRowOrder() {
    std::uint8_t setOf[BOARD_SIZE * BOARD_SIZE];
    for (int t = 0; t < m_nCount; ++t)
        setOf[m_nCell[t]] = m_nSet[t];
    // The sets yield their cells lowest first, which is row order. Only occupied cells are
    // visited, so the unfilled entries of `setOf` are never read.
    int t = 0;
    ForEachCell(AllTiles().Cells(), [&](int cell) {
        m_nCell[t] = static_cast<std::uint8_t>(cell);
        m_nSet[t++] = setOf[cell];
    });
    m_bRowOrder = true;
    m_bNoted = false;
}

void CTileBoard::PlaceInRowOrder(const std::uint8_t* cells, const std::uint8_t* kinds, int count) {
    PlaceStonesInRowOrder(cells, count);
    // Tile t stands on cells[t], so the same index finds its kind.
    for (int t = 0; t < count; ++t)
        if (kinds[t] != TILE_STONE)
            MakeBlock(t, kinds[t]);
}

void CTileBoard::PlaceStonesInRowOrder(const std::uint8_t* cells, int count) {
    // Two sets gathered side by side, so that each OR waits on half as many.
    CCellBits even, odd;
    const auto place = [&](int t, CCellBits& set) {
        m_nCell[t] = cells[t];
        m_nSet[t] = STONES;
        set = set | CCellBits::Of(cells[t]);
    };
    int t = 0;
    for (; t + 1 < count; t += 2) {
        place(t, even);
        place(t + 1, odd);
    }
    if (t < count)
        place(t, even);
    for (int s = 0; s < STONES; ++s)
        m_tiles[s] = CCellBits();
    m_tiles[STONES] = even | odd;
    m_nCount = count;
}

void CTileBoard::SetPosition(const CPosition& position) {
    // Needed before placing, which leaves the row order flag and the note untouched.
    Clear();
    std::uint8_t cells[BOARD_SIZE * BOARD_SIZE], kinds[BOARD_SIZE * BOARD_SIZE];
    int count = 0;
    // Rows go outermost so that the cells come out ascending, as PlaceInRowOrder requires.
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            const int kind = position.Kind(c, r);
            if (kind == TILE_EMPTY || kind == TILE_WALL)
                continue;
            cells[count] = static_cast<std::uint8_t>(CBoardLayout::CellOf(c, r));
            kinds[count++] = static_cast<std::uint8_t>(kind);
        }
    }
    PlaceInRowOrder(cells, kinds, count);
}

CPosition CTileBoard::Position() const {
    CPosition position;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            position.SetKind(c, r, m_pLayout->WallKinds()[CBoardLayout::CellOf(c, r)]);
    for (int t = 0; t < m_nCount; ++t)
        position.SetKind(m_nCell[t] % BOARD_SIZE, m_nCell[t] / BOARD_SIZE, KindOfTile(t));
    return position;
}

} // namespace levelkit
