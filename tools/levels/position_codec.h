// Packs a position into a few 64-bit words for the search's position store.
//
// Walls never move, stones never vanish and blocks only vanish, so every
// position reachable from a start is told by which of the start's non-wall
// cells hold a tile and in what order the kinds stand among them. The compact
// form numbers exactly these positions, one 64-bit word each: the count of
// blocks of each colour, then the set of occupied cells and the arrangement
// of the kinds as ranks in the combinatorial number system. A start with too
// many tiles for one word falls back to three bits per non-wall cell.
//
// The high bits of the last word that the numbering leaves free are the
// caller's (the search keeps notes on how a position was found there); they
// take no part in telling positions apart.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/levels/bit_counting.h"
#include "tools/levels/position.h"
#include "tools/levels/tile_board.h"

namespace levelkit {

class CPositionCodec {
public:
    // `start` fixes the walls, the stones and the most blocks of each colour
    // of every position this codec packs.
    explicit CPositionCodec(const CPosition& start);

    const CBoardLayout& Layout() const { return m_layout; }
    int Words() const { return m_nWords; }
    bool IsCompact() const { return m_bCompact; }
    // The bits of the last word that tell positions apart; the others,
    // SpareBits() of them from bit SpareShift(), are the caller's.
    std::uint64_t KeyMask() const { return m_nKeyMask; }
    int SpareShift() const { return m_nSpareShift; }
    int SpareBits() const { return 64 - m_nSpareShift; }

    // Writes Words() words to `out`, the spare bits zero.
    void Encode(const CTileBoard& board, std::uint64_t* out) const;
    void Decode(const std::uint64_t* in, CTileBoard& board) const;
    void Encode(const CPosition& position, std::uint64_t* out) const;
    void Decode(const std::uint64_t* in, CPosition& position) const;

private:
    // One count of blocks per colour: where its numbers start and the sizes
    // of its arrangement ranks.
    struct CCounts {
        std::uint64_t nFirst = 0; // first number of this count
        std::uint64_t nKindArrangements = 0;
        std::uint64_t nPinkAmongRest = 0; // C(tiles - green, pink)
        std::uint64_t nBlueAmongRest = 0; // C(tiles - green - pink, blue)
        int nGreen = 0, nPink = 0, nBlue = 0;
    };

    // The counts whose numbers meet one slice of the numbers, by index.
    struct CSlice {
        std::uint16_t nFirst = 0, nLast = 0;
    };

    bool BuildCounts();
    void BuildSlices(int bits);
    const CCounts& CountsOf(int green, int pink, int blue) const;
    const CCounts& CountsOfKey(std::uint64_t key) const;
    void EncodeCompact(const CTileBoard& board, std::uint64_t* out) const;
    LEVELKIT_COUNTS_BITS void NumberKinds(const CTileBoard& board, std::uint64_t& number,
                                          std::uint64_t& orders) const;
    void DecodeCompact(std::uint64_t key, CTileBoard& board) const;
    void EncodeWide(const CTileBoard& board, std::uint64_t* out) const;
    void DecodeWide(const std::uint64_t* in, CTileBoard& board) const;

    static constexpr int CELLS_PER_WORD = 21; // wide form: 21 cells of 3 bits
    static constexpr int SLICE_BITS = 10;
    static constexpr std::size_t MOST_COUNTS = 0xFFFF; // a slice names them in 16 bits

    CBoardLayout m_layout;
    std::uint8_t m_nIndexOf[BOARD_SIZE * BOARD_SIZE];          // cell -> non-wall index
    std::vector<std::uint8_t> m_nCellOf;                       // non-wall index -> cell
    int m_nGreen = 0, m_nPink = 0, m_nBlue = 0, m_nStones = 0; // at the start
    std::vector<CCounts> m_counts; // by green, pink, blue count; ascending nFirst
    std::vector<CSlice> m_slices;  // by the top SLICE_BITS bits of a number
    int m_nSliceShift = 0;
    bool m_bCompact = false;
    int m_nWords = 1;
    std::uint64_t m_nKeyMask = ~std::uint64_t{0};
    int m_nSpareShift = 64;
};

} // namespace levelkit
