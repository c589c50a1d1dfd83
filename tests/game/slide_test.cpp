/*
 * Checks how tiles slide across the board in the four directions. Hand-written lines go first,
 * each laid out for every direction so that one pair of strings covers them all. Random boards are
 * then compared with a second computation of the result, which works on whole runs between walls
 * instead of moving tiles step by step. That comparison follows tile pointers, pass counts and
 * pixel positions, which rows of codes cannot show. The closing tests pin down the pass count and
 * the way empty tiles travel.
 */
#include "game/board.h"

#include "board_fixture.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using rules::Direction;
using testing_rows::CBoardOwner;
using testing_rows::Rows;

// Row and column differ, so code that confused the two would put the line somewhere else.
constexpr int kRow = 4;
constexpr int kColumn = 6;

// A line of ten codes written into the board, read from the cell nearest the
// slide's far end towards its target edge.
Rows WithLine(Direction dir, const std::string& line) {
    Rows rows = testing_rows::EmptyRows();
    for (int i = 0; i < BOARD_SIZE; ++i) {
        // For Left and Up the index is mirrored, so line[9] always lands on the target edge. With
        // Left, a00x000000 is stored as 000000x00a, and the x meets the left edge first.
        switch (dir) {
        case Direction::Right:
            rows[kRow][i] = line[i];
            break;
        case Direction::Left:
            rows[kRow][BOARD_SIZE - 1 - i] = line[i];
            break;
        case Direction::Down:
            rows[i][kColumn] = line[i];
            break;
        case Direction::Up:
            rows[BOARD_SIZE - 1 - i][kColumn] = line[i];
            break;
        }
    }
    return rows;
}

struct LineCase {
    const char* name;
    std::string before; // towards the target edge, left to right
    std::string after;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class SlideLine : public ::testing::TestWithParam<LineCase> {};

// Every case runs in all four directions: as a row slid right, the same row
// mirrored and slid left, and as a column slid down and up.
TEST_P(SlideLine, PacksEachRunAgainstItsEndInOrder) {
    // Each direction gets a fresh board, since the slide before has already moved the tiles of the
    // last one.
    for (Direction dir : {Direction::Right, Direction::Left, Direction::Down, Direction::Up}) {
        CBoardOwner board(WithLine(dir, GetParam().before));
        switch (dir) {
        case Direction::Right:
            board->SlideRight();
            break;
        case Direction::Left:
            board->SlideLeft();
            break;
        case Direction::Down:
            board->SlideDown();
            break;
        case Direction::Up:
            board->SlideUp();
            break;
        }
        EXPECT_EQ(testing_rows::RowsOf(*board), WithLine(dir, GetParam().after))
            << "direction " << static_cast<int>(dir);
        // The flag records whether a pass moved something. A slide ends with a pass that moves
        // nothing, so it must be false afterwards.
        EXPECT_FALSE(board->m_bChanged);
    }
}

// Stones move just as blocks do, and only walls hold still and split a line into separate runs. In
// RunsOnBothSidesOfWalls, a0090b0900 has three runs, a00, 0b0 and 00, which pack to 00a, 00b and
// 00. Sliding never clears anything, so two equal colours may come to rest side by side.
INSTANTIATE_TEST_SUITE_P(
    Lines, SlideLine,
    ::testing::Values(LineCase{"SingleBlockToTheEdge", "000a000000", "000000000a"},
                      LineCase{"WallStopsTheBlock", "9a09000000", "90a9000000"},
                      LineCase{"OrderKept", "9ab0090000", "900ab90000"},
                      LineCase{"StoneSlidesLikeABlock", "0x00000000", "000000000x"},
                      LineCase{"BlockStopsAgainstStone", "a00x000000", "00000000ax"},
                      LineCase{"RunsOnBothSidesOfWalls", "a0090b0900", "00a900b900"},
                      LineCase{"WallAtTheTargetEdge", "0a0a0a0a09", "00000aaaa9"},
                      LineCase{"MixedKindsKeepOrder", "c0x0a0b000", "000000cxab"},
                      LineCase{"FullRunsStay", "9aaa9xxbbc", "9aaa9xxbbc"},
                      LineCase{"NothingToMove", "0000000000", "0000000000"},
                      LineCase{"SameColoursRestSideBySide", "a0000a0000", "00000000aa"}),
    CaseName());

// An independent statement of the result: in every run between walls the
// moving tiles stand at the target end in their old order and the empty
// tiles fill the rest in theirs. Cells are listed from the far end to the
// target end of each line.
std::vector<std::vector<std::pair<int, int>>> LinesOf(Direction dir) {
    // Each entry is a column and row pair, in the order of m_cells. The index k picks the line,
    // while i, or its mirror j, walks along it towards the target edge.
    std::vector<std::vector<std::pair<int, int>>> lines(BOARD_SIZE);
    for (int k = 0; k < BOARD_SIZE; ++k) {
        for (int i = 0; i < BOARD_SIZE; ++i) {
            const int j = BOARD_SIZE - 1 - i;
            switch (dir) {
            case Direction::Right:
                lines[k].push_back({i, k});
                break;
            case Direction::Left:
                lines[k].push_back({j, k});
                break;
            case Direction::Down:
                lines[k].push_back({k, i});
                break;
            case Direction::Up:
                lines[k].push_back({k, j});
                break;
            }
        }
    }
    return lines;
}

struct Expected {
    // Tile pointers rather than kinds, so that two blocks of one colour which changed places would
    // be noticed.
    CTile* cells[BOARD_SIZE][BOARD_SIZE];
    int passes = 1; // the pass that finds nothing left to move
};

// Works out where each tile must end without moving one. Each line is cut into runs at its walls,
// and each run is rebuilt with its empty tiles first and its moving tiles behind them, both in
// their old order. It reads the tiles from the board, so it has to be called before the slide.
Expected ExpectedSlide(CBoard& board, Direction dir) {
    Expected expected{};
    for (const auto& line : LinesOf(dir)) {
        std::size_t start = 0;
        while (start < line.size()) {
            std::size_t end = start;
            // Stops at a wall or at the end of the line. Two walls side by side give an empty run,
            // which the steps below pass over without effect.
            while (end < line.size() && board.Kind(line[end].first, line[end].second) != TILE_WALL)
                ++end;
            std::vector<CTile*> empties, movers;
            for (std::size_t i = start; i < end; ++i) {
                CTile* pTile = board.m_cells[line[i].first][line[i].second].m_pTile;
                (pTile->GetKind() == TILE_EMPTY ? empties : movers).push_back(pTile);
            }
            std::vector<CTile*> packed = empties;
            packed.insert(packed.end(), movers.begin(), movers.end());
            for (std::size_t i = start; i < end; ++i) {
                CTile* pTile = packed[i - start];
                expected.cells[line[i].first][line[i].second] = pTile;
                if (pTile->GetKind() != TILE_EMPTY) {
                    // How far the tile travels: its old place in the run.
                    const auto old = std::find_if(
                        line.begin() + start, line.begin() + end, [&](const auto& cell) {
                            return board.m_cells[cell.first][cell.second].m_pTile == pTile;
                        });
                    // Both positions count from the start of the line. A pass carries a tile one
                    // cell at most, so the longest distance plus the final idle pass gives the
                    // total. In aa0 before a wall both tiles travel one cell and only two passes
                    // are allowed, so the second a has to follow the first within the same pass.
                    const int distance = static_cast<int>(i - (old - line.begin()));
                    expected.passes = std::max(expected.passes, distance + 1);
                }
            }
            if (end < line.size()) // the wall itself stays
                expected.cells[line[end].first][line[end].second] =
                    board.m_cells[line[end].first][line[end].second].m_pTile;
            // Steps over the wall. After a run that reached the end of the line this lies past the
            // size and ends the loop.
            start = end + 1;
        }
    }
    return expected;
}

Rows RandomRows(std::mt19937& random) {
    // Seven of the twelve characters are 0, so more than half of the cells are empty on average
    // and tiles have room to travel. The other five codes are equally likely.
    static const std::string kCodes = "0000000abcx9";
    std::uniform_int_distribution<std::size_t> pick(0, kCodes.size() - 1);
    Rows rows;
    for (std::string& row : rows)
        for (int c = 0; c < BOARD_SIZE; ++c)
            row += kCodes[pick(random)];
    return rows;
}

TEST(SlideRandomBoards, MatchTheRunRuleTileForTileInTheFewestPasses) {
    // The fixed seed gives the same boards in every run of one build. Another standard library may
    // draw different ones, as the distribution's method is not fixed by the standard.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        const Rows rows = RandomRows(random);
        for (Direction dir : {Direction::Right, Direction::Left, Direction::Down, Direction::Up}) {
            CBoardOwner board(rows);
            // Remembers where each tile is drawn, keyed by the tile and not by its cell. Slide
            // only reassigns tiles to cells, so each tile must still report its old pixels
            // afterwards.
            std::map<CTile*, std::pair<int, int>> pixels;
            for (auto& column : board->m_cells)
                for (CCell& cell : column)
                    pixels[cell.m_pTile] = {cell.m_pTile->GetX(), cell.m_pTile->GetY()};
            const Expected expected = ExpectedSlide(*board, dir);

            const int passes = rules::Slide(*board, dir, board->m_bChanged);

            SCOPED_TRACE(::testing::PrintToString(rows) + " direction " +
                         std::to_string(static_cast<int>(dir)));
            EXPECT_EQ(passes, expected.passes);
            for (int c = 0; c < BOARD_SIZE; ++c) {
                for (int r = 0; r < BOARD_SIZE; ++r) {
                    CTile* pTile = board->m_cells[c][r].m_pTile;
                    // An assertion that ends the test, because the next line uses the pointer and
                    // a wrong one might be null.
                    ASSERT_EQ(pTile, expected.cells[c][r]) << "cell " << c << "," << r;
                    EXPECT_EQ(std::make_pair(pTile->GetX(), pTile->GetY()), pixels[pTile]);
                }
            }
        }
    }
}

// In the first board the full row has no gap and the second row is already packed on both sides of
// its wall, so the single pass only finds that out. In the next, b travels nine cells, which takes
// nine passes and a tenth that moves nothing.
TEST(SlidePasses, OnePassWhenNothingMovesAndDistancePlusOneOtherwise) {
    Rows still = testing_rows::EmptyRows();
    still[0] = "aaaaaaaaaa";
    still[5] = "x9b0000000";
    CBoardOwner board(still);
    EXPECT_EQ(rules::Slide(*board, Direction::Left, board->m_bChanged), 1);
    EXPECT_EQ(testing_rows::RowsOf(*board), still);

    Rows distant = testing_rows::EmptyRows();
    distant[3] = "b000000000";
    testing_rows::PlaceRows(*board, distant);
    EXPECT_EQ(rules::Slide(*board, Direction::Right, board->m_bChanged), 10);
}

// An empty cell holds a tile object too, and it changes places with the blocks passing it. The
// three blocks each move one cell left, so the empty tile goes from column 6 to column 9 and no
// tile is lost or shared.
TEST(SlideEmptyTiles, TravelAgainstTheDirection) {
    Rows rows = testing_rows::EmptyRows();
    rows[2] = "9999990abc";
    CBoardOwner board(rows);
    CTile* pEmpty = board->m_cells[6][2].m_pTile;
    CTile* pGreen = board->m_cells[7][2].m_pTile;

    board->SlideLeft();

    EXPECT_EQ(testing_rows::RowsOf(*board)[2], "999999abc0");
    EXPECT_EQ(board->m_cells[9][2].m_pTile, pEmpty);
    EXPECT_EQ(board->m_cells[6][2].m_pTile, pGreen);
    EXPECT_EQ(pEmpty->GetX(), 6 * TILE_SIZE); // drawn where it was until it travels
}

} // namespace
