#include "tools/levels/position_codec.h"

#include <algorithm>
#include <limits>

namespace levelkit {
namespace {

constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;
constexpr std::uint64_t SATURATED = std::numeric_limits<std::uint64_t>::max();

// Binomial coefficients C(n, k) for n, k <= 100, saturated at SATURATED,
// stored by k so that a search over n for one k reads along a row. Each row
// starts with PAD zeros, standing for C(n, k) at n = -PAD..-1, so a search
// may read a few cells below n = 0; a spare row of zeros below lets a walk
// over the table step past its last row.
class CBinomials {
public:
    static constexpr int PAD = 8;
    static constexpr int ROW = PAD + CELLS + 1; // from C(n, k) to C(n, k + 1)

    CBinomials() {
        for (int n = 0; n <= CELLS; ++n) {
            m_nValue[PAD + n] = 1;
            for (int k = 1; k <= CELLS; ++k) {
                const std::uint64_t a = n > 0 ? (*this)(n - 1, k - 1) : 0;
                const std::uint64_t b = n > 0 ? (*this)(n - 1, k) : 0;
                m_nValue[k * ROW + PAD + n] = a > SATURATED - b ? SATURATED : a + b;
            }
        }
    }
    // 0 <= n, k <= 100; zero when k > n.
    std::uint64_t operator()(int n, int k) const { return Row(k)[n]; }
    // C(-PAD, k) .. C(100, k), indexed by n.
    const std::uint64_t* Row(int k) const { return m_nValue + k * ROW + PAD; }

private:
    std::uint64_t m_nValue[(CELLS + 2) * ROW] = {};
};

const CBinomials BINOMIALS;

const CBinomials& Binomial() {
    return BINOMIALS;
}

// a * b, or false when it does not fit 64 bits.
bool Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
    if (a != 0 && b > SATURATED / a)
        return false;
    product = a * b;
    return true;
}

// Calls put(i, c) for the k members c of the k-subset of 0..n-1 whose rank
// is `rank`, i = k - 1 .. 0 counting them from the lowest.
//
// Each member is the largest c below the one before with C(c, i) <= rank.
// The search skips eight cells at a time while all of them are too large,
// then counts the too large ones among the last seven: no branch decides
// the last steps, which would be guessed wrong about once a member. The
// lowest member needs no search: C(c, 1) is c, so it is what is left of the
// rank.
template <class Put> void Unrank(std::uint64_t rank, int k, int n, Put put) {
    static_assert(CBinomials::PAD >= 7, "the search reads up to seven cells below c");
    if (k == 0)
        return;
    int c = n - 1;
    for (int i = k; i >= 2; --i) {
        const std::uint64_t* row = Binomial().Row(i);
        while (row[c - 7] > rank)
            c -= 8;
        c -= (row[c] > rank) + (row[c - 1] > rank) + (row[c - 2] > rank) + (row[c - 3] > rank) +
             (row[c - 4] > rank) + (row[c - 5] > rank) + (row[c - 6] > rank);
        rank -= row[c];
        put(i - 1, c);
        --c;
    }
    put(0, static_cast<int>(rank));
}

inline int CountCells(rules::CellSet cells) {
    return __builtin_popcountll(cells.low) + __builtin_popcountll(cells.high);
}

// The cells numbered below each cell.
struct CBelowTable {
    constexpr CBelowTable() {
        for (int cell = 0; cell < CELLS; ++cell)
            for (int below = 0; below < cell; ++below)
                set[cell].Add(below);
    }
    rules::CellSet set[CELLS];
};

constexpr CBelowTable BELOW;

// The rank of `members` as a subset of `among`, which holds them.
inline std::uint64_t RankAmong(rules::CellSet members, rules::CellSet among) {
    std::uint64_t rank = 0;
    const std::uint64_t* walk = Binomial().Row(1);
    ForEachCell(members, [&](int cell) {
        rank += walk[CountCells(among & BELOW.set[cell])];
        walk += CBinomials::ROW;
    });
    return rank;
}

// Three-bit codes of the movable contents of a cell in the wide form.
constexpr int KINDS[] = {TILE_EMPTY, TILE_GREEN, TILE_PINK, TILE_BLUE, TILE_STONE};

std::uint64_t CodeOf(int kind) {
    for (std::uint64_t code = 0; code < 5; ++code)
        if (KINDS[code] == kind)
            return code;
    return 0;
}

} // namespace

CPositionCodec::CPositionCodec(const CPosition& start) : m_layout(start) {
    for (int cell = 0; cell < CELLS; ++cell) {
        const int c = cell % BOARD_SIZE, r = cell / BOARD_SIZE;
        const int kind = start.Kind(c, r);
        if (kind == TILE_WALL) {
            m_nIndexOf[cell] = 0xFF;
            continue;
        }
        m_nIndexOf[cell] = static_cast<std::uint8_t>(m_nCellOf.size());
        m_nCellOf.push_back(static_cast<std::uint8_t>(cell));
        m_nGreen += kind == TILE_GREEN;
        m_nPink += kind == TILE_PINK;
        m_nBlue += kind == TILE_BLUE;
        m_nStones += kind == TILE_STONE;
    }
    m_bCompact = BuildCounts();
    if (!m_bCompact) {
        m_counts.clear();
        m_slices.clear();
        const int cells = static_cast<int>(m_nCellOf.size());
        m_nWords = cells == 0 ? 1 : (cells + CELLS_PER_WORD - 1) / CELLS_PER_WORD;
    }
}

// Numbers every count of blocks; false when all positions together need more
// than one word.
bool CPositionCodec::BuildCounts() {
    const CBinomials& choose = Binomial();
    const int cells = static_cast<int>(m_nCellOf.size());
    std::uint64_t total = 0;
    for (int g = 0; g <= m_nGreen; ++g) {
        for (int p = 0; p <= m_nPink; ++p) {
            for (int b = 0; b <= m_nBlue; ++b) {
                const int tiles = g + p + b + m_nStones;
                CCounts counts;
                counts.nGreen = g;
                counts.nPink = p;
                counts.nBlue = b;
                counts.nFirst = total;
                counts.nPinkAmongRest = choose(tiles - g, p);
                counts.nBlueAmongRest = choose(tiles - g - p, b);
                std::uint64_t arrangements = 0, positions = 0;
                if (!Multiply(choose(tiles, g), counts.nPinkAmongRest, arrangements) ||
                    !Multiply(arrangements, counts.nBlueAmongRest, arrangements) ||
                    choose(cells, tiles) == SATURATED ||
                    !Multiply(choose(cells, tiles), arrangements, positions) ||
                    positions > SATURATED - total)
                    return false;
                counts.nKindArrangements = arrangements;
                total += positions;
                m_counts.push_back(counts);
                if (m_counts.size() > MOST_COUNTS)
                    return false;
            }
        }
    }
    int bits = 1;
    while (bits < 64 && (total - 1) >> bits != 0)
        ++bits;
    m_nKeyMask = bits == 64 ? SATURATED : (std::uint64_t{1} << bits) - 1;
    m_nSpareShift = bits;
    BuildSlices(bits);
    return true;
}

// Cuts the numbers into equal slices by their top bits and notes which
// counts each slice meets, so that finding a number's count is mostly one
// look-up rather than a binary search.
void CPositionCodec::BuildSlices(int bits) {
    m_nSliceShift = std::max(0, bits - SLICE_BITS);
    const std::uint64_t slices = ((m_nKeyMask >> m_nSliceShift) + 1);
    m_slices.assign(slices, CSlice{});
    std::size_t counts = 0;
    for (std::uint64_t s = 0; s < slices; ++s) {
        const std::uint64_t first = s << m_nSliceShift;
        const std::uint64_t last = first + ((std::uint64_t{1} << m_nSliceShift) - 1);
        while (counts + 1 < m_counts.size() && m_counts[counts + 1].nFirst <= first)
            ++counts;
        std::size_t end = counts;
        while (end + 1 < m_counts.size() && m_counts[end + 1].nFirst <= last)
            ++end;
        m_slices[s] = {static_cast<std::uint16_t>(counts), static_cast<std::uint16_t>(end)};
    }
}

const CPositionCodec::CCounts& CPositionCodec::CountsOf(int green, int pink, int blue) const {
    return m_counts[(green * (m_nPink + 1) + pink) * (m_nBlue + 1) + blue];
}

void CPositionCodec::Encode(const CTileBoard& board, std::uint64_t* out) const {
    if (m_bCompact)
        EncodeCompact(board, out);
    else
        EncodeWide(board, out);
}

void CPositionCodec::Decode(const std::uint64_t* in, CTileBoard& board) const {
    board.Clear();
    if (m_bCompact)
        DecodeCompact(in[0] & m_nKeyMask, board);
    else
        DecodeWide(in, board);
}

void CPositionCodec::Encode(const CPosition& position, std::uint64_t* out) const {
    CTileBoard board(m_layout);
    board.SetPosition(position);
    Encode(board, out);
}

void CPositionCodec::Decode(const std::uint64_t* in, CPosition& position) const {
    CTileBoard board(m_layout);
    Decode(in, board);
    position = board.Position();
}

// The tiles in row order are the k-subset of the non-wall cells; within
// them the greens are a subset of the tiles, the pinks a subset of the
// others, the blues a subset of what is left, the stones the rest. A rank
// adds C(n, i + 1) for the i-th member of its subset, n being the member's
// place among the cells or tiles it is chosen from.
void CPositionCodec::EncodeCompact(const CTileBoard& board, std::uint64_t* out) const {
    const rules::CellSet tiles = board.Tiles();
    std::uint64_t cellRank = 0;
    const std::uint64_t* walk = Binomial().Row(1);
    const auto addCell = [&](int cell) {
        cellRank += walk[m_nIndexOf[cell]];
        walk += CBinomials::ROW;
    };
    // A list in row order is walked in the known number of steps; the set's
    // members would be found one by one.
    if (board.InRowOrder()) {
        for (int t = 0; t < board.TileCount(); ++t)
            addCell(board.CellOfTile(t));
    } else {
        ForEachCell(tiles, addCell);
    }
    // What the decoder noted: the number of these kinds in this order, and
    // the number of orders of kinds for these counts of blocks.
    std::uint64_t kindNumber = 0, kindOrders = 0;
    if (!board.PlacingNote(kindNumber, kindOrders))
        NumberKinds(board, kindNumber, kindOrders);
    out[0] = kindNumber + cellRank * kindOrders;
}

// The first number of the board's counts of blocks plus the rank of the
// order of its kinds, and how many orders those counts have.
LEVELKIT_COUNTS_BITS
void CPositionCodec::NumberKinds(const CTileBoard& board, std::uint64_t& number,
                                 std::uint64_t& orders) const {
    const rules::CellSet tiles = board.Tiles();
    const rules::CellSet greens = board.BlocksOf(TILE_GREEN);
    const rules::CellSet pinks = board.BlocksOf(TILE_PINK);
    const rules::CellSet blues = board.BlocksOf(TILE_BLUE);
    const rules::CellSet notGreen = tiles & ~greens;
    const std::uint64_t greenRank = RankAmong(greens, tiles);
    const std::uint64_t pinkRank = RankAmong(pinks, notGreen);
    const std::uint64_t blueRank = RankAmong(blues, notGreen & ~pinks);
    const CCounts& counts = CountsOf(CountCells(greens), CountCells(pinks), CountCells(blues));
    const std::uint64_t kindRank =
        (greenRank * counts.nPinkAmongRest + pinkRank) * counts.nBlueAmongRest + blueRank;
    number = counts.nFirst + kindRank;
    orders = counts.nKindArrangements;
}

const CPositionCodec::CCounts& CPositionCodec::CountsOfKey(std::uint64_t key) const {
    const CSlice& slice = m_slices[key >> m_nSliceShift];
    if (slice.nFirst == slice.nLast)
        return m_counts[slice.nFirst];
    const auto after =
        std::upper_bound(m_counts.begin() + slice.nFirst, m_counts.begin() + slice.nLast + 1, key,
                         [](std::uint64_t k, const CCounts& counts) { return k < counts.nFirst; });
    return *(after - 1);
}

void CPositionCodec::DecodeCompact(std::uint64_t key, CTileBoard& board) const {
    const CCounts& counts = CountsOfKey(key);
    const std::uint64_t rest = key - counts.nFirst;
    const std::uint64_t cellRank = rest / counts.nKindArrangements;
    const std::uint64_t kindRank = rest % counts.nKindArrangements;
    const std::uint64_t blueRank = kindRank % counts.nBlueAmongRest;
    const std::uint64_t pinkRank = kindRank / counts.nBlueAmongRest % counts.nPinkAmongRest;
    const std::uint64_t greenRank = kindRank / counts.nBlueAmongRest / counts.nPinkAmongRest;

    const int tiles = counts.nGreen + counts.nPink + counts.nBlue + m_nStones;
    std::uint8_t cells[CELLS];
    Unrank(cellRank, tiles, static_cast<int>(m_nCellOf.size()),
           [&](int i, int c) { cells[i] = m_nCellOf[c]; });
    board.PlaceStonesInRowOrder(cells, tiles);
    // Each colour's places are numbered among the tiles that the colours
    // before it left free: the greens among all, the pinks among the rest,
    // the blues among what is left after those. A place becomes a tile's
    // number by stepping over the taken places at or below it.
    std::uint8_t greens[CELLS], pinks[CELLS], blues[CELLS];
    const auto into = [](std::uint8_t* places) {
        return [places](int i, int place) { places[i] = static_cast<std::uint8_t>(place); };
    };
    Unrank(greenRank, counts.nGreen, tiles, into(greens));
    Unrank(pinkRank, counts.nPink, tiles - counts.nGreen, into(pinks));
    Unrank(blueRank, counts.nBlue, tiles - counts.nGreen - counts.nPink, into(blues));
    const auto stepOver = [](std::uint8_t* places, int count, const std::uint8_t* taken,
                             int takenCount) {
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < takenCount; ++j)
                places[i] = static_cast<std::uint8_t>(places[i] + (taken[j] <= places[i]));
    };
    stepOver(blues, counts.nBlue, pinks, counts.nPink);
    stepOver(blues, counts.nBlue, greens, counts.nGreen);
    stepOver(pinks, counts.nPink, greens, counts.nGreen);
    for (int i = 0; i < counts.nGreen; ++i)
        board.MakeBlock(greens[i], TILE_GREEN);
    for (int i = 0; i < counts.nPink; ++i)
        board.MakeBlock(pinks[i], TILE_PINK);
    for (int i = 0; i < counts.nBlue; ++i)
        board.MakeBlock(blues[i], TILE_BLUE);
    board.NotePlacing(counts.nFirst + kindRank, counts.nKindArrangements);
}

void CPositionCodec::EncodeWide(const CTileBoard& board, std::uint64_t* out) const {
    for (int w = 0; w < m_nWords; ++w)
        out[w] = 0;
    for (int t = 0; t < board.TileCount(); ++t) {
        const int i = m_nIndexOf[board.CellOfTile(t)];
        out[i / CELLS_PER_WORD] |= CodeOf(board.KindOfTile(t)) << (3 * (i % CELLS_PER_WORD));
    }
}

void CPositionCodec::DecodeWide(const std::uint64_t* in, CTileBoard& board) const {
    std::uint8_t cells[CELLS], kinds[CELLS];
    int count = 0;
    for (std::size_t i = 0; i < m_nCellOf.size(); ++i) {
        const auto code = (in[i / CELLS_PER_WORD] >> (3 * (i % CELLS_PER_WORD))) & 7u;
        if (code == 0)
            continue;
        cells[count] = m_nCellOf[i];
        kinds[count++] = static_cast<std::uint8_t>(KINDS[code]);
    }
    board.PlaceInRowOrder(cells, kinds, count);
}

} // namespace levelkit
