// The solver's board: its tiles in a list, row by row, plus the cells of
// each kind as a set, so that a move visits the few tiles rather than the
// hundred cells. It offers the tile grid interface of the shared rules, so a
// move on it is played by the rules' one-sweep formulation.
#pragma once

#include <cstdint>
#include <cstring>

#include "game/rules.h"
#include "tools/levels/position.h"

namespace levelkit {

// Calls f(cell) for every member of `cells`, lowest first.
template <class F> inline void ForEachCell(rules::CellSet cells, F f) {
    for (std::uint64_t bits = cells.low; bits != 0; bits &= bits - 1)
        f(__builtin_ctzll(bits));
    for (std::uint64_t bits = cells.high; bits != 0; bits &= bits - 1)
        f(64 + __builtin_ctzll(bits));
}

// A set of cells as 100 bits, numbered 0..99 in some order.
class CCellBits {
public:
    CCellBits() = default;
    explicit CCellBits(rules::CellSet cells) : m_nWord{cells.low, cells.high} {}
    // The set of `bit` alone.
    static CCellBits Of(int bit) { return Single(bit); }

    rules::CellSet Cells() const { return {m_nWord[0], m_nWord[1]}; }

    // Takes `from` out and puts `to` in; `from` is a member, `to` is not, or
    // both are the same.
    void Move(int from, int to) {
        m_nWord[0] ^= Single(from).m_nWord[0] ^ Single(to).m_nWord[0];
        m_nWord[1] ^= Single(from).m_nWord[1] ^ Single(to).m_nWord[1];
    }
    // Takes the members of `cells` out.
    void Remove(rules::CellSet cells) {
        m_nWord[0] &= ~cells.low;
        m_nWord[1] &= ~cells.high;
    }

    CCellBits operator|(const CCellBits& other) const {
        CCellBits both;
        both.m_nWord[0] = m_nWord[0] | other.m_nWord[0];
        both.m_nWord[1] = m_nWord[1] | other.m_nWord[1];
        return both;
    }
    CCellBits Without(const CCellBits& other) const {
        CCellBits rest;
        rest.m_nWord[0] = m_nWord[0] & ~other.m_nWord[0];
        rest.m_nWord[1] = m_nWord[1] & ~other.m_nWord[1];
        return rest;
    }

private:
    struct CSingles;
    static const CSingles SINGLES;
    // The set of `bit` alone, from a table: no shift or branch on the word.
    static const CCellBits& Single(int bit);

    std::uint64_t m_nWord[2] = {0, 0};
};

struct CCellBits::CSingles {
    constexpr CSingles() {
        for (int bit = 0; bit < BOARD_SIZE * BOARD_SIZE; ++bit)
            set[bit].m_nWord[bit >> 6] = std::uint64_t{1} << (bit & 63);
    }
    CCellBits set[BOARD_SIZE * BOARD_SIZE];
};

inline const CCellBits& CCellBits::Single(int bit) {
    return SINGLES.set[bit];
}

// What every board of one level shares: the walls and, for each direction,
// where a tile alone in its run stops.
class CBoardLayout {
public:
    explicit CBoardLayout(const CPosition& start);

    // Cells are numbered row by row: r * BOARD_SIZE + c.
    static int CellOf(int c, int r) { return r * BOARD_SIZE + c; }

    const std::uint8_t* WallKinds() const { return m_nWallKind; }
    rules::CellSet Walls() const { return m_walls; }
    int RunEndOf(rules::Direction dir, int cell) const {
        return m_nRunEnd[static_cast<int>(dir)][cell];
    }

private:
    std::uint8_t m_nWallKind[BOARD_SIZE * BOARD_SIZE]; // TILE_WALL or TILE_EMPTY
    rules::CellSet m_walls;
    std::uint8_t m_nRunEnd[4][BOARD_SIZE * BOARD_SIZE];
};

// The tiles of a board in a list, plus the cells of each kind as sets: a
// slide walks the few tiles, a match and a packing look at the sets.
class CTileBoard {
public:
    // An empty board with the walls of `layout`, which must outlive it.
    explicit CTileBoard(const CBoardLayout& layout) : m_pLayout(&layout) {}

    // Copies only the tiles there are: a board is copied for every move.
    CTileBoard(const CTileBoard& other) { *this = other; }
    CTileBoard& operator=(const CTileBoard& other);

    // Takes every tile off.
    void Clear() {
        for (CCellBits& set : m_tiles)
            set = CCellBits();
        m_nCount = 0;
        m_bRowOrder = true;
        m_bNoted = false;
    }
    // Places `count` blocks and stones on an empty board: `kinds[t]` on
    // `cells[t]`, the cells ascending.
    void PlaceInRowOrder(const std::uint8_t* cells, const std::uint8_t* kinds, int count);
    // The same in two steps, for a caller that knows where the few blocks
    // stand among the tiles: stones on every cell, then blocks in place of
    // some of them. Placing each tile by its kind would wait on the kind's
    // set in memory once per tile.
    void PlaceStonesInRowOrder(const std::uint8_t* cells, int count);
    // Turns the stone numbered `tile` into a block of colour `kind`.
    void MakeBlock(int tile, int kind) {
        const CCellBits single = CCellBits::Of(m_nCell[tile]);
        m_tiles[STONES] = m_tiles[STONES].Without(single);
        m_tiles[SetOf(kind)] = m_tiles[SetOf(kind)] | single;
        m_nSet[tile] = static_cast<std::uint8_t>(SetOf(kind));
    }
    // The board from a position with the same walls, and back.
    void SetPosition(const CPosition& position);
    CPosition Position() const;

    int TileCount() const { return m_nCount; }
    // Whether the tiles are numbered row by row.
    bool InRowOrder() const { return m_bRowOrder; }
    // Two numbers that the code placing the tiles keeps with them for as long
    // as the kinds stand as placed: a clear, a slide along the columns or a
    // new numbering of the tiles drops them. The packer notes there what the
    // kinds packed to, so that the boards played from this one along the
    // rows are packed without ranking them.
    void NotePlacing(std::uint64_t first, std::uint64_t second) {
        m_nNote[0] = first;
        m_nNote[1] = second;
        m_bNoted = true;
    }
    bool PlacingNote(std::uint64_t& first, std::uint64_t& second) const {
        first = m_nNote[0];
        second = m_nNote[1];
        return m_bNoted;
    }
    int KindOfTile(int tile) const { return KIND_OF_SET[m_nSet[tile]]; }

    // Tile grid interface of the rules.
    int SortTiles(rules::Direction dir);
    int CellOfTile(int tile) const { return m_nCell[tile]; }
    int RunEndOf(rules::Direction dir, int cell) const { return m_pLayout->RunEndOf(dir, cell); }
    int Behind(rules::Direction dir, int cell) const { return cell - Step(dir); }
    void MoveTile(int tile, int to) {
        m_tiles[m_nSet[tile]].Move(m_nCell[tile], to);
        m_nCell[tile] = static_cast<std::uint8_t>(to);
    }
    rules::CellSet Tiles() const { return AllTiles().Cells(); }
    rules::CellSet Walls() const { return m_pLayout->Walls(); }
    rules::CellSet BlocksOf(int kind) const { return m_tiles[SetOf(kind)].Cells(); }
    void ClearTiles(rules::CellSet cells);

private:
    // The set of a kind: the three colours, then the stones.
    enum { STONES = 3 };
    static constexpr int KIND_OF_SET[] = {TILE_GREEN, TILE_PINK, TILE_BLUE, TILE_STONE};
    static int SetOf(int kind) { return kind == TILE_STONE ? STONES : kind - TILE_GREEN; }
    static int Step(rules::Direction dir) { return CELL_TABLES.nStep[static_cast<int>(dir)]; }
    struct CCellTables {
        CCellTables();
        int nStep[4]; // by direction
    };
    static const CCellTables CELL_TABLES;

    CCellBits AllTiles() const { return m_tiles[0] | m_tiles[1] | m_tiles[2] | m_tiles[STONES]; }
    // Numbers the tiles row by row again.
    void SortInRowOrder();

    const CBoardLayout* m_pLayout;
    CCellBits m_tiles[4]; // by SetOf, bit r * 10 + c
    int m_nCount = 0;
    // Whether the tiles are numbered row by row, as placing them does; a
    // slide along the columns keeps only their order in each column.
    bool m_bRowOrder = true;
    bool m_bNoted = false;
    std::uint64_t m_nNote[2] = {0, 0};
    static constexpr int COPY_CHUNK = 16;
    static constexpr int LIST_ROOM =
        (BOARD_SIZE * BOARD_SIZE + COPY_CHUNK - 1) / COPY_CHUNK * COPY_CHUNK;
    std::uint8_t m_nCell[LIST_ROOM]; // by tile
    std::uint8_t m_nSet[LIST_ROOM];  // by tile: SetOf its kind
};

inline CTileBoard& CTileBoard::operator=(const CTileBoard& other) {
    m_pLayout = other.m_pLayout;
    for (int s = 0; s < 4; ++s)
        m_tiles[s] = other.m_tiles[s];
    m_nCount = other.m_nCount;
    m_bRowOrder = other.m_bRowOrder;
    m_bNoted = other.m_bNoted;
    m_nNote[0] = other.m_nNote[0];
    m_nNote[1] = other.m_nNote[1];
    // In whole chunks, which the compiler copies without a loop of bytes;
    // the lists have room for the last chunk to run past the tiles.
    for (int t = 0; t < m_nCount; t += COPY_CHUNK) {
        std::memcpy(m_nCell + t, other.m_nCell + t, COPY_CHUNK);
        std::memcpy(m_nSet + t, other.m_nSet + t, COPY_CHUNK);
    }
    return *this;
}

inline int CTileBoard::SortTiles(rules::Direction dir) {
    if (dir == rules::Direction::Up || dir == rules::Direction::Down)
        m_bRowOrder = m_bNoted = false;
    else if (!m_bRowOrder)
        SortInRowOrder();
    return m_nCount;
}

} // namespace levelkit
