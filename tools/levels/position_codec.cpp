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

// For each tile kind, what a tile of it adds to the green, pink and blue
// ranks' walks over the binomial table (see EncodeCompact): a mask that keeps
// the term of its own kind, and the step of each walk.
struct CKindSteps {
    std::uint64_t nMask[3];
    std::ptrdiff_t nStep[3];
};

struct CKindStepTable {
    constexpr CKindStepTable() {
        for (int kind = 0; kind < TILE_WALL + 1; ++kind) {
            const int isGreen = kind == TILE_GREEN, isPink = kind == TILE_PINK,
                      isBlue = kind == TILE_BLUE;
            CKindSteps& steps = byKind[kind];
            steps.nMask[0] = 0 - std::uint64_t(isGreen);
            steps.nMask[1] = 0 - std::uint64_t(isPink);
            steps.nMask[2] = 0 - std::uint64_t(isBlue);
            steps.nStep[0] = 1 + CBinomials::ROW * isGreen;
            steps.nStep[1] = 1 - isGreen + CBinomials::ROW * isPink;
            steps.nStep[2] = 1 - isGreen - isPink + CBinomials::ROW * isBlue;
        }
    }
    CKindSteps byKind[TILE_WALL + 1] = {};
};

constexpr CKindStepTable KIND_STEPS;

// a * b, or false when it does not fit 64 bits.
bool Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
    if (a != 0 && b > SATURATED / a)
        return false;
    product = a * b;
    return true;
}

// Writes the `k` members of the k-subset of 0..n-1 whose rank is `rank`,
// ascending, to `out`.
//
// Each member is the largest c below the one before with C(c, i) <= rank.
// The search skips eight cells at a time while all of them are too large,
// then counts the too large ones among the last seven: no branch decides
// the last steps, which would be guessed wrong about once a member.
void Unrank(std::uint64_t rank, int k, int n, std::uint8_t* out) {
    static_assert(CBinomials::PAD >= 7, "the search reads up to seven cells below c");
    int c = n - 1;
    for (int i = k; i >= 1; --i) {
        const std::uint64_t* row = Binomial().Row(i);
        while (row[c - 7] > rank)
            c -= 8;
        c -= (row[c] > rank) + (row[c - 1] > rank) + (row[c - 2] > rank) + (row[c - 3] > rank) +
             (row[c - 4] > rank) + (row[c - 5] > rank) + (row[c - 6] > rank);
        rank -= row[c];
        out[i - 1] = static_cast<std::uint8_t>(c);
        --c;
    }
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
            }
        }
    }
    int bits = 1;
    while (bits < 64 && (total - 1) >> bits != 0)
        ++bits;
    m_nKeyMask = bits == 64 ? SATURATED : (std::uint64_t{1} << bits) - 1;
    m_nHintShift = bits;
    m_nHintBits = std::min(32, 64 - bits);
    return true;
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
    board = CTileBoard(m_layout);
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
// others, the blues a subset of what is left, the stones the rest.
void CPositionCodec::EncodeCompact(const CTileBoard& board, std::uint64_t* out) const {
    // Each rank adds C(n, k + 1) for every tile it ranks, n being the tile's
    // place among the tiles ranked and k how many of them came before. So
    // each walks the table: a column on for every tile it ranks, a row down
    // for every tile of its kind. Greens rank among all tiles, pinks among
    // the tiles that are not green, blues among those neither green nor pink.
    // Every tile steps all four walks and adds to all four ranks, masked to
    // those of its kind, both read from a table by kind: no branch on it.
    const std::uint64_t* const first = Binomial().Row(1);
    const std::uint64_t* cellWalk = first;
    const std::uint64_t* greenWalk = first;
    const std::uint64_t* pinkWalk = first;
    const std::uint64_t* blueWalk = first;
    std::uint64_t cellRank = 0, greenRank = 0, pinkRank = 0, blueRank = 0;
    int cells[CELLS];
    const int count = board.ListInRowOrder(cells);
    for (int i = 0; i < count; ++i) {
        const int cell = cells[i];
        const CKindSteps& steps = KIND_STEPS.byKind[board.KindAt(cell)];
        cellRank += cellWalk[m_nIndexOf[cell]];
        greenRank += *greenWalk & steps.nMask[0];
        pinkRank += *pinkWalk & steps.nMask[1];
        blueRank += *blueWalk & steps.nMask[2];
        cellWalk += CBinomials::ROW;
        greenWalk += steps.nStep[0];
        pinkWalk += steps.nStep[1];
        blueWalk += steps.nStep[2];
    }
    // Every walk went one column on per tile it ranked, one row down per
    // tile of its kind.
    const int g = static_cast<int>((greenWalk - first) - count) / CBinomials::ROW;
    const int p = static_cast<int>((pinkWalk - first) - (count - g)) / CBinomials::ROW;
    const int b = static_cast<int>((blueWalk - first) - (count - g - p)) / CBinomials::ROW;
    const CCounts& counts = CountsOf(g, p, b);
    const std::uint64_t kindRank =
        (greenRank * counts.nPinkAmongRest + pinkRank) * counts.nBlueAmongRest + blueRank;
    out[0] = counts.nFirst + cellRank * counts.nKindArrangements + kindRank;
}

void CPositionCodec::DecodeCompact(std::uint64_t key, CTileBoard& board) const {
    const auto after =
        std::upper_bound(m_counts.begin(), m_counts.end(), key,
                         [](std::uint64_t k, const CCounts& counts) { return k < counts.nFirst; });
    const CCounts& counts = *(after - 1);
    const std::uint64_t rest = key - counts.nFirst;
    const std::uint64_t cellRank = rest / counts.nKindArrangements;
    std::uint64_t kindRank = rest % counts.nKindArrangements;
    const std::uint64_t blueRank = kindRank % counts.nBlueAmongRest;
    kindRank /= counts.nBlueAmongRest;
    const std::uint64_t pinkRank = kindRank % counts.nPinkAmongRest;
    const std::uint64_t greenRank = kindRank / counts.nPinkAmongRest;

    const int tiles = counts.nGreen + counts.nPink + counts.nBlue + m_nStones;
    std::uint8_t cells[CELLS], kinds[CELLS], chosen[CELLS];
    Unrank(cellRank, tiles, static_cast<int>(m_nCellOf.size()), cells);
    std::fill(kinds, kinds + tiles, static_cast<std::uint8_t>(TILE_STONE));
    // Each colour takes its subset of the tiles still without a colour.
    const struct {
        int kind, count;
        std::uint64_t rank;
    } layers[] = {{TILE_GREEN, counts.nGreen, greenRank},
                  {TILE_PINK, counts.nPink, pinkRank},
                  {TILE_BLUE, counts.nBlue, blueRank}};
    int open = tiles;
    for (const auto& layer : layers) {
        Unrank(layer.rank, layer.count, open, chosen);
        int seen = 0, next = 0;
        for (int t = 0; t < tiles && next < layer.count; ++t) {
            if (kinds[t] != TILE_STONE)
                continue;
            if (seen++ == chosen[next]) {
                kinds[t] = static_cast<std::uint8_t>(layer.kind);
                ++next;
            }
        }
        open -= layer.count;
    }
    for (int t = 0; t < tiles; ++t)
        board.PlaceTile(m_nCellOf[cells[t]], kinds[t]);
}

void CPositionCodec::EncodeWide(const CTileBoard& board, std::uint64_t* out) const {
    for (int w = 0; w < m_nWords; ++w)
        out[w] = 0;
    int cells[CELLS];
    const int count = board.ListInRowOrder(cells);
    for (int t = 0; t < count; ++t) {
        const int i = m_nIndexOf[cells[t]];
        out[i / CELLS_PER_WORD] |= CodeOf(board.KindAt(cells[t])) << (3 * (i % CELLS_PER_WORD));
    }
}

void CPositionCodec::DecodeWide(const std::uint64_t* in, CTileBoard& board) const {
    for (std::size_t i = 0; i < m_nCellOf.size(); ++i) {
        const auto code = (in[i / CELLS_PER_WORD] >> (3 * (i % CELLS_PER_WORD))) & 7u;
        if (code != 0)
            board.PlaceTile(m_nCellOf[i], KINDS[code]);
    }
}

} // namespace levelkit
