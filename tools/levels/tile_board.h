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
    void Set(int bit) { *this = *this | Single(bit); }
    void Reset(int bit) { Flip(bit); } // `bit` is a member
    // Takes `from` out and puts `to` in; `from` is a member, `to` is not, or
    // both are the same.
    void Move(int from, int to) {
        m_nWord[0] ^= Single(from).m_nWord[0] ^ Single(to).m_nWord[0];
        m_nWord[1] ^= Single(from).m_nWord[1] ^ Single(to).m_nWord[1];
    }
    CCellBits() = default;
    explicit CCellBits(rules::CellSet cells) : m_nWord{cells.low, cells.high} {}
    rules::CellSet Cells() const { return {m_nWord[0], m_nWord[1]}; }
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

    // Writes the members to `out`, lowest first; returns how many.
    int Ascending(int* out) const {
        int n = 0;
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t bits = m_nWord[w]; bits != 0; bits &= bits - 1)
                out[n++] = w * 64 + __builtin_ctzll(bits);
        return n;
    }
    // Writes the members to `out`, highest first; returns how many.
    int Descending(int* out) const {
        int n = 0;
        for (int w = 1; w >= 0; --w) {
            for (std::uint64_t bits = m_nWord[w]; bits != 0;) {
                const int top = 63 - __builtin_clzll(bits);
                bits ^= std::uint64_t{1} << top;
                out[n++] = w * 64 + top;
            }
        }
        return n;
    }

private:
    struct CSingles;
    static const CSingles SINGLES;
    // The set of `bit` alone, from a table: no shift or branch on the word.
    static const CCellBits& Single(int bit);
    void Flip(int bit) {
        m_nWord[0] ^= Single(bit).m_nWord[0];
        m_nWord[1] ^= Single(bit).m_nWord[1];
    }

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

// A tile kind in one byte. Not a character type, so that writing a cell's
// kind does not make the compiler assume every other value in memory changed.
enum class KindByte : std::uint8_t {};

class CTileBoard {
public:
    // An empty board with the walls of `layout`, which must outlive it.
    explicit CTileBoard(const CBoardLayout& layout);

    // Places a block or stone on an empty cell.
    void PlaceTile(int cell, int kind) {
        m_nKind[cell] = static_cast<KindByte>(kind);
        m_tiles[SetOf(kind)].Set(cell);
    }
    // The board from a position with the same walls, and back.
    void SetPosition(const CPosition& position);
    CPosition Position() const;

    // Writes the cell of every tile to `cells`, row by row, each row from
    // the left; returns how many.
    int ListInRowOrder(int* cells) const { return AllTiles().Ascending(cells); }
    int KindAt(int cell) const { return static_cast<int>(m_nKind[cell]); }

    // Tile grid interface of the rules.
    int ListTiles(rules::Direction dir, int* cells) const;
    int RunEndOf(rules::Direction dir, int cell) const { return m_pLayout->RunEndOf(dir, cell); }
    int Behind(rules::Direction dir, int cell) const { return cell - Step(dir); }
    void MoveTile(int from, int to) {
        // In this order a move onto the same cell changes nothing.
        const KindByte kind = m_nKind[from];
        m_nKind[from] = KindByte{TILE_EMPTY};
        m_nKind[to] = kind;
        m_tiles[SetOf(static_cast<int>(kind))].Move(from, to);
    }
    rules::CellSet Tiles() const { return AllTiles().Cells(); }
    rules::CellSet Walls() const { return m_pLayout->Walls(); }
    rules::CellSet BlocksOf(int kind) const { return m_tiles[SetOf(kind)].Cells(); }
    void ClearTiles(rules::CellSet cells);

private:
    // The set of a kind: the three colours, then the stones.
    enum { STONES = 3 };
    static int SetOf(int kind) { return kind == TILE_STONE ? STONES : kind - TILE_GREEN; }
    static int Step(rules::Direction dir) { return CELL_TABLES.nStep[static_cast<int>(dir)]; }
    struct CCellTables {
        CCellTables();
        int nStep[4]; // by direction
    };
    static const CCellTables CELL_TABLES;

    CCellBits AllTiles() const { return m_tiles[0] | m_tiles[1] | m_tiles[2] | m_tiles[STONES]; }

    const CBoardLayout* m_pLayout;
    KindByte m_nKind[BOARD_SIZE * BOARD_SIZE];
    CCellBits m_tiles[4]; // by SetOf, bit r * 10 + c
};

// In row order every tile comes after the tiles left of it and above it.
inline int CTileBoard::ListTiles(rules::Direction dir, int* cells) const {
    if (dir == rules::Direction::Left || dir == rules::Direction::Up)
        return AllTiles().Ascending(cells);
    return AllTiles().Descending(cells);
}

} // namespace levelkit
