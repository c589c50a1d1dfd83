// The solver's board: the kind of every cell plus the set of its tiles, so
// that a move visits the few tiles rather than the hundred cells. It offers
// the tile grid interface of the shared rules, so a move on it is played by
// the rules' one-sweep formulation.
#pragma once

#include <cstdint>

#include "game/rules.h"
#include "tools/levels/position.h"

namespace levelkit {

// A set of cells as 100 bits, numbered 0..99 in some order.
class CCellBits {
public:
    void Set(int bit) { m_nWord[bit >> 6] |= std::uint64_t{1} << (bit & 63); }
    void Reset(int bit) { m_nWord[bit >> 6] &= ~(std::uint64_t{1} << (bit & 63)); }
    // Takes `from` out and puts `to` in; `from` is a member, `to` is not.
    void Move(int from, int to) {
        Flip(from);
        Flip(to);
    }
    bool Any() const { return (m_nWord[0] | m_nWord[1]) != 0; }
    CCellBits operator|(const CCellBits& other) const {
        CCellBits both;
        both.m_nWord[0] = m_nWord[0] | other.m_nWord[0];
        both.m_nWord[1] = m_nWord[1] | other.m_nWord[1];
        return both;
    }

    // Calls visit(bit) for every member, lowest first.
    template <class Visit> void Ascending(Visit visit) const {
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t bits = m_nWord[w]; bits != 0; bits &= bits - 1)
                visit(w * 64 + __builtin_ctzll(bits));
    }
    // Calls visit(bit) for every member, highest first.
    template <class Visit> void Descending(Visit visit) const {
        for (int w = 1; w >= 0; --w) {
            for (std::uint64_t bits = m_nWord[w]; bits != 0;) {
                const int top = 63 - __builtin_clzll(bits);
                bits ^= std::uint64_t{1} << top;
                visit(w * 64 + top);
            }
        }
    }

private:
    void Flip(int bit) { m_nWord[bit >> 6] ^= std::uint64_t{1} << (bit & 63); }

    std::uint64_t m_nWord[2] = {0, 0};
};

// What every board of one level shares: the walls and, for each direction,
// where a tile alone in its run stops.
class CBoardLayout {
public:
    explicit CBoardLayout(const CPosition& start);

    // Cells are numbered row by row: r * BOARD_SIZE + c.
    static int CellOf(int c, int r) { return r * BOARD_SIZE + c; }

    const std::uint8_t* WallKinds() const { return m_nWallKind; }
    int RunEndOf(rules::Direction dir, int cell) const {
        return m_nRunEnd[static_cast<int>(dir)][cell];
    }

private:
    std::uint8_t m_nWallKind[BOARD_SIZE * BOARD_SIZE]; // TILE_WALL or TILE_EMPTY
    std::uint8_t m_nRunEnd[4][BOARD_SIZE * BOARD_SIZE];
};

class CTileBoard {
public:
    // An empty board with the walls of `layout`, which must outlive it.
    explicit CTileBoard(const CBoardLayout& layout);

    // Places a block or stone on an empty cell.
    void PlaceTile(int cell, int kind);
    // The board from a position with the same walls, and back.
    void SetPosition(const CPosition& position);
    CPosition Position() const;

    // Calls visit(cell) for every tile, row by row, each row from the left.
    template <class Visit> void VisitInRowOrder(Visit visit) const {
        (m_tiles[BLOCKS] | m_tiles[STONES]).Ascending(visit);
    }

    // Tile grid interface of the rules.
    int KindAt(int cell) const { return m_nKind[cell]; }
    template <class Visit> void VisitTiles(rules::Direction dir, Visit visit) const;
    template <class Visit> void VisitBlocks(Visit visit) const { m_tiles[BLOCKS].Ascending(visit); }
    int RunEndOf(rules::Direction dir, int cell) const { return m_pLayout->RunEndOf(dir, cell); }
    int Behind(rules::Direction dir, int cell) const { return cell - Step(dir); }
    int Neighbour(int cell, rules::Direction dir) const { return cell + Step(dir); }
    bool IsInner(int cell) const { return CELL_TABLES.bInner[cell]; }
    void MoveTile(int from, int to) {
        const std::uint8_t kind = m_nKind[from];
        m_nKind[to] = kind;
        m_nKind[from] = TILE_EMPTY;
        m_tiles[SetOf(kind)].Move(from, to);
    }
    void ClearTile(int cell) {
        m_nKind[cell] = TILE_EMPTY;
        m_tiles[BLOCKS].Reset(cell);
    }

private:
    enum { BLOCKS, STONES };
    static int SetOf(int kind) { return kind == TILE_STONE ? STONES : BLOCKS; }
    static int Step(rules::Direction dir) { return CELL_TABLES.nStep[static_cast<int>(dir)]; }
    struct CCellTables {
        CCellTables();
        int nStep[4]; // by direction
        std::uint8_t nColumnBit[BOARD_SIZE * BOARD_SIZE];
        bool bInner[BOARD_SIZE * BOARD_SIZE];
    };
    static const CCellTables CELL_TABLES;

    // The bit of a cell in column order, c * BOARD_SIZE + r; the transpose
    // is its own inverse.
    static int ColumnBit(int cell) { return CELL_TABLES.nColumnBit[cell]; }
    static int CellOfColumnBit(int bit) { return CELL_TABLES.nColumnBit[bit]; }
    CCellBits InColumnOrder() const {
        CCellBits columns;
        VisitInRowOrder([&](int cell) { columns.Set(ColumnBit(cell)); });
        return columns;
    }

    const CBoardLayout* m_pLayout;
    std::uint8_t m_nKind[BOARD_SIZE * BOARD_SIZE];
    CCellBits m_tiles[2]; // the blocks and the stones, bit r * 10 + c
};

template <class Visit> void CTileBoard::VisitTiles(rules::Direction dir, Visit visit) const {
    // The sets are copied first: the visitor may move tiles.
    switch (dir) {
    case rules::Direction::Left:
        (m_tiles[BLOCKS] | m_tiles[STONES]).Ascending(visit);
        break;
    case rules::Direction::Right:
        (m_tiles[BLOCKS] | m_tiles[STONES]).Descending(visit);
        break;
    case rules::Direction::Up:
        InColumnOrder().Ascending([&](int bit) { visit(CellOfColumnBit(bit)); });
        break;
    case rules::Direction::Down:
        InColumnOrder().Descending([&](int bit) { visit(CellOfColumnBit(bit)); });
        break;
    }
}

} // namespace levelkit
