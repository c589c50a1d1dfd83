/*
 * Draws random boards from one seeded generator, searches them for a shortest solution and keeps
 * those that fit the options. ProposeBoard works in a fixed order, walls before tiles, because
 * tiles go only into cells that are still empty. Generate drops a board with a match at the start
 * before the costly search, puts the rest through Accept and hands the survivors to Climb, which
 * tries small changes under the same two tests. All draws advance the same CRandom, so adding or
 * reordering one changes what a seed yields.
 */
#include "tools/levels/generator.h"

#include <tuple>
#include <utility>
#include <vector>

#include "game/rules.h"

namespace levelkit {
namespace {

constexpr int LAST = BOARD_SIZE - 1;

enum class Symmetry { MirrorLeftRight, MirrorUpDown, Point, Quad };

// The cell and its images under the symmetry.
std::vector<std::pair<int, int>> Images(int c, int r, Symmetry symmetry) {
    // With LAST at 9, the cell (2, 3) under Quad gives (2, 3), (7, 3), (2, 6) and (7, 6). No cell
    // is its own image, since 9 - c never equals c.
    std::vector<std::pair<int, int>> cells{{c, r}};
    const bool leftRight = symmetry == Symmetry::MirrorLeftRight || symmetry == Symmetry::Quad;
    const bool upDown = symmetry == Symmetry::MirrorUpDown || symmetry == Symmetry::Quad;
    if (leftRight)
        cells.push_back({LAST - c, r});
    if (upDown)
        cells.push_back({c, LAST - r});
    if (symmetry == Symmetry::Point || symmetry == Symmetry::Quad)
        cells.push_back({LAST - c, LAST - r});
    return cells;
}

void PutWall(CPosition& board, int c, int r, Symmetry symmetry) {
    for (auto [ic, ir] : Images(c, r, symmetry))
        board.SetKind(ic, ir, TILE_WALL);
}

// A frame of walls with, now and then, a symmetric pair of openings where
// tiles can come to rest on the border.
void DrawFrame(CRandom& random, CPosition& board, bool wantOpenings) {
    for (int i = 0; i < BOARD_SIZE; ++i) {
        board.SetKind(i, 0, TILE_WALL);
        board.SetKind(i, LAST, TILE_WALL);
        board.SetKind(0, i, TILE_WALL);
        board.SetKind(LAST, i, TILE_WALL);
    }
    if (!wantOpenings && !random.Chance(20))
        return;
    const int from = 1 + random.Below(6);
    const int length = 2 + random.Below(3);
    const bool horizontalEdges = random.Chance(50);
    // Stopping at LAST - 1 keeps the corners as walls: from 6 with length 4 opens only 6, 7 and 8.
    // The opposite edge opens at LAST - i, here 3, 2 and 1, so the pair is symmetric by a half
    // turn.
    for (int i = from; i < from + length && i <= LAST - 1; ++i) {
        if (horizontalEdges) {
            board.SetKind(i, 0, TILE_EMPTY);
            board.SetKind(LAST - i, LAST, TILE_EMPTY);
        } else {
            board.SetKind(0, i, TILE_EMPTY);
            board.SetKind(LAST, LAST - i, TILE_EMPTY);
        }
    }
}

// Short bars of wall inside, repeated by a symmetry so the board has a shape.
void DrawInnerWalls(CRandom& random, CPosition& board) {
    // Mirror images read as designed shapes, so they come up most often.
    const Symmetry choices[] = {Symmetry::Quad,
                                Symmetry::Quad,
                                Symmetry::MirrorLeftRight,
                                Symmetry::MirrorLeftRight,
                                Symmetry::MirrorUpDown,
                                Symmetry::Point};
    const Symmetry symmetry = choices[random.Below(6)];
    const int bars = 1 + random.Below(4);
    for (int b = 0; b < bars; ++b) {
        int c = 1 + random.Below(8);
        int r = 1 + random.Below(8);
        const int length = 1 + random.Below(3);
        const bool across = random.Chance(50);
        // A bar is cut short where it would reach the border. The images of cells 1 to 8 also lie
        // in 1 to 8, so inner walls never close the openings that DrawFrame made.
        for (int i = 0; i < length && c >= 1 && c <= 8 && r >= 1 && r <= 8; ++i) {
            PutWall(board, c, r, symmetry);
            across ? ++c : ++r;
        }
    }
}

// A random empty cell of the inner area, or of the border when `border`.
bool PickEmpty(CRandom& random, const CPosition& board, bool border, int& c, int& r) {
    std::vector<std::pair<int, int>> cells;
    for (int ic = 0; ic < BOARD_SIZE; ++ic) {
        for (int ir = 0; ir < BOARD_SIZE; ++ir) {
            const bool onBorder = ic == 0 || ir == 0 || ic == LAST || ir == LAST;
            if (onBorder == border && board.Kind(ic, ir) == TILE_EMPTY)
                cells.push_back({ic, ir});
        }
    }
    // On failure c and r keep the values the caller gave them.
    if (cells.empty())
        return false;
    std::tie(c, r) = cells[random.Below(static_cast<int>(cells.size()))];
    return true;
}

// Does nothing when the region has no empty cell, so a board can end up with fewer tiles than were
// asked for.
void PlaceTile(CRandom& random, CPosition& board, int kind, bool border) {
    int c = 0, r = 0;
    if (PickEmpty(random, board, border, c, r))
        board.SetKind(c, r, kind);
}

// A pair already touching at the start would vanish on the first move.
bool HasMatchAtStart(const CPosition& board) {
    // ClearMatches changes the board it is given, so the test runs on a copy.
    CPosition copy = board;
    return rules::ClearMatches(copy);
}

// The number of moves counts as a shortest solution only when the search ended in Solved, so the
// outcome is tested first. Both move limits are inclusive.
bool Accept(const GenerateOptions& options, const LevelAnalysis& analysis) {
    if (analysis.outcome != SearchOutcome::Solved)
        return false;
    const int length = static_cast<int>(analysis.moves.size());
    if (length < options.nMinMoves || length > options.nMaxMoves)
        return false;
    return !options.bMustBeLosable || analysis.CanBeLost();
}

// A copy with one tile moved to another empty cell of the same region.
CPosition Nudge(CRandom& random, const CPosition& board) {
    std::vector<std::pair<int, int>> tiles;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            if (board.Kind(c, r) != TILE_EMPTY && board.Kind(c, r) != TILE_WALL)
                tiles.push_back({c, r});
    CPosition copy = board;
    if (tiles.empty())
        return copy;
    const auto [c, r] = tiles[random.Below(static_cast<int>(tiles.size()))];
    const bool border = c == 0 || r == 0 || c == LAST || r == LAST;
    int nc = 0, nr = 0;
    // The tile still stands in its old cell while the target is picked, so that cell cannot be
    // drawn and a successful nudge really moves something. A border tile stays on the border and
    // an inner tile stays inside. With no empty cell there, the copy comes back unchanged.
    if (PickEmpty(random, copy, border, nc, nr)) {
        copy.SetKind(nc, nr, copy.Kind(c, r));
        copy.SetKind(c, r, TILE_EMPTY);
    }
    return copy;
}

// Keeps small changes that keep the board acceptable and lengthen its
// shortest solution.
Candidate Climb(CRandom& random, const GenerateOptions& options, Candidate best) {
    for (int step = 0; step < options.nClimbSteps; ++step) {
        const CPosition trial = Nudge(random, best.position);
        if (HasMatchAtStart(trial))
            continue;
        const LevelAnalysis analysis = Analyse(trial, options.nBudget);
        // Equal length is accepted as well, which lets the climb wander among boards of the same
        // length until one allows a longer solution. The length never drops. Position and analysis
        // are replaced together so that they keep describing the same board.
        if (Accept(options, analysis) && analysis.moves.size() >= best.analysis.moves.size()) {
            best.position = trial;
            best.analysis = analysis;
        }
    }
    return best;
}

} // namespace

CPosition ProposeBoard(CRandom& random, const GenerateOptions& options) {
    CPosition board;
    DrawFrame(random, board, options.nBorderBlocks > 0);
    DrawInnerWalls(random, board);
    // Clamped to the three entries of kinds: 0 becomes 1 and 5 becomes 3.
    const int colours = options.nColours < 1 ? 1 : (options.nColours > 3 ? 3 : options.nColours);
    const int kinds[] = {TILE_GREEN, TILE_PINK, TILE_BLUE};
    for (int k = 0; k < colours; ++k) {
        const int count = random.Chance(25) ? 3 : 2;
        for (int i = 0; i < count; ++i)
            PlaceTile(random, board, kinds[k], false);
    }
    for (int b = 0; b < options.nBorderBlocks; ++b)
        PlaceTile(random, board, kinds[random.Below(colours)], true);
    // The option is an upper limit: 2 gives 0, 1 or 2 stones.
    const int stones = options.nStones > 0 ? random.Below(options.nStones + 1) : 0;
    for (int s = 0; s < stones; ++s)
        PlaceTile(random, board, TILE_STONE, false);
    return board;
}

std::vector<Candidate> Generate(std::uint64_t seed, const GenerateOptions& options,
                                const std::function<void(int)>& onTry) {
    CRandom random(seed);
    std::vector<Candidate> kept;
    // Ends at whichever limit comes first, so fewer than nCount candidates may be returned.
    for (int t = 1; t <= options.nTries && int(kept.size()) < options.nCount; ++t) {
        if (onTry)
            onTry(t);
        const CPosition board = ProposeBoard(random, options);
        if (HasMatchAtStart(board))
            continue;
        Candidate candidate{board, Analyse(board, options.nBudget), t};
        if (!Accept(options, candidate.analysis))
            continue;
        kept.push_back(Climb(random, options, candidate));
    }
    return kept;
}

} // namespace levelkit
