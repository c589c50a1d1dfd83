// The solver plays moves by the rules' one-sweep formulation on its tile
// board; on many random boards it must give exactly what the game's
// pass-by-pass rules give: the same slides, the same clears, the same moves.
#include <gtest/gtest.h>

#include "tools/levels/moves.h"
#include "tools/levels/random.h"
#include "tools/levels/tile_board.h"

namespace {

using levelkit::CPosition;
using levelkit::CTileBoard;

// Any kind on any cell, borders included, in proportions that change from
// board to board: open and walled, sparse and crowded, one to three colours.
CPosition RandomBoard(levelkit::CRandom& random) {
    const int walls = random.Below(30), stones = random.Below(15), blocks = 3 + random.Below(40);
    const int colours = 1 + random.Below(3);
    CPosition board;
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            const int roll = random.Below(100);
            int kind = TILE_EMPTY;
            if (roll < walls)
                kind = TILE_WALL;
            else if (roll < walls + stones)
                kind = TILE_STONE;
            else if (roll < walls + stones + blocks)
                kind = TILE_GREEN + random.Below(colours);
            board.SetKind(c, r, kind);
        }
    }
    return board;
}

constexpr int BOARDS = 3000;
constexpr int MOVES_PER_BOARD = 12;

TEST(TileRules, OneSweepSlideGivesThePassByPassBoard) {
    levelkit::CRandom random(11);
    for (int n = 0; n < BOARDS; ++n) {
        const CPosition board = RandomBoard(random);
        const levelkit::CBoardLayout layout(board);
        for (rules::Direction dir : levelkit::ALL_DIRECTIONS) {
            CPosition passes = board;
            bool changed = false;
            rules::Slide(passes, dir, changed);
            CTileBoard sweep(layout);
            sweep.SetPosition(board);
            EXPECT_EQ(rules::CanSlide(sweep, dir), passes != board)
                << "board " << n << " slide " << levelkit::LetterOf(dir);
            rules::SlideTiles(sweep, dir);
            ASSERT_EQ(sweep.Position().Rows(), passes.Rows())
                << "board " << n << " slide " << levelkit::LetterOf(dir);
        }
    }
}

TEST(TileRules, MatchesAndClearTestAgreeOnUnsettledBoards) {
    levelkit::CRandom random(12);
    for (int n = 0; n < BOARDS; ++n) {
        const CPosition board = RandomBoard(random);
        const levelkit::CBoardLayout layout(board);
        CPosition cells = board;
        CTileBoard tiles(layout);
        tiles.SetPosition(board);
        ASSERT_EQ(rules::ClearTileMatches(tiles), rules::ClearMatches(cells)) << "board " << n;
        ASSERT_EQ(tiles.Position().Rows(), cells.Rows()) << "board " << n;
        EXPECT_EQ(rules::IsClearedOfTiles(tiles), rules::IsCleared(cells)) << "board " << n;
    }
}

// Whole moves in random order, so chains, clears and boards at rest after a
// move all come up; the game moves on after a clear, so does the walk.
TEST(TileRules, WholeMovesGiveTheSameBoardsAndClears) {
    levelkit::CRandom random(13);
    int clears = 0, matched = 0;
    for (int n = 0; n < BOARDS; ++n) {
        CPosition cells = RandomBoard(random);
        const levelkit::CBoardLayout layout(cells);
        CTileBoard tiles(layout);
        tiles.SetPosition(cells);
        for (int m = 0; m < MOVES_PER_BOARD; ++m) {
            const rules::Direction dir = levelkit::ALL_DIRECTIONS[random.Below(4)];
            const CPosition before = cells;
            bool changed = false;
            // After the first move the board is one a whole move left.
            const rules::MoveResult tileResult = rules::PlayTileMove(tiles, dir, changed, m > 0);
            const rules::MoveResult cellResult = rules::PlayMove(cells, dir);
            ASSERT_EQ(tileResult, cellResult) << "board " << n << " move " << m;
            ASSERT_EQ(tiles.Position().Rows(), cells.Rows()) << "board " << n << " move " << m;
            ASSERT_EQ(changed, cells != before) << "board " << n << " move " << m;
            if (cellResult == rules::MoveResult::Cleared) {
                ++clears;
                break;
            }
            CPosition slidOnly = before;
            rules::Slide(slidOnly, dir, changed);
            matched += slidOnly != cells;
        }
    }
    // The boards must have exercised what they are here for.
    EXPECT_GT(clears, BOARDS / 10);
    EXPECT_GT(matched, BOARDS / 10);
}

} // namespace
