// The solver finds shortest solutions, says when there is none, stops at its
// budget, and tells levels that can be lost from those that cannot.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board_fixture.h"
#include "support/case_name.h"
#include "tools/levels/generator.h"
#include "tools/levels/moves.h"
#include "tools/levels/position_codec.h"
#include "tools/levels/random.h"
#include "tools/levels/replay.h"
#include "tools/levels/search.h"
#include "tools/levels/tile_board.h"

namespace {

using levelkit::BoardRows;
using levelkit::SearchOutcome;

bool ClearsWith(const BoardRows& rows, const std::string& text) {
    levelkit::CPosition position = Board(rows);
    std::vector<rules::Direction> moves;
    std::size_t bad = 0;
    if (!levelkit::ParseMoves(text, moves, bad))
        return false;
    const levelkit::ReplayResult result = levelkit::Replay(position, moves);
    return result.bCleared && result.nMovesMade == static_cast<int>(moves.size());
}

struct Shortest {
    const char* name;
    BoardRows rows;
    std::size_t nOptimal;
};

void PrintTo(const Shortest& c, std::ostream* os) {
    *os << c.name;
}

const Shortest SHORTEST_BOARDS[] = {
    {"PairInOneRow", RoomWithRow(4, "900a00a009"), 1},
    // Any two blocks in an open room meet in a corner after two moves.
    {"PairApartInOpenRoom",
     {"9999999999", "9a00000009", "9000000009", "9000000009", "9000000009", "9000000009",
      "9000000009", "9000000009", "900000a009", "9999999999"},
     2},
    // The green must be stopped in column 2 by the wall at (2,3) before it
    // can reach the border green through the opening in row 4.
    {"StopOnWallThenReachBorder",
     {"9999999999", "9999999999", "9900000099", "9990000099", "a000090099", "9900000099",
      "99000a0099", "9900000099", "9999999999", "9999999999"},
     3},
    // Clearing the greens first lets the pinks meet.
    {"ChainNeedsSetUp",
     {"9999999999", "9999999999", "9999999999", "9990a00999", "9900000099", "99ba000b99",
      "9999999999", "9999999999", "9999999999", "9999999999"},
     2},
    // Thirty stones leave too many arrangements for a one-word key, so the
    // path is rebuilt without a hint of the parent's number.
    {"PairBehindACrowdOfStones",
     {"9999999999", "9xxxxxxxx9", "9xxxxxxxx9", "9xxxxxxxx9", "9a00000009", "9000000009",
      "9xxxxxx009", "900000a009", "9000000009", "9999999999"},
     9},
};

class ShortestTest : public ::testing::TestWithParam<Shortest> {};

TEST_P(ShortestTest, SolveAndAnalyseFindTheShortest) {
    const Shortest& c = GetParam();
    const levelkit::SolveResult solved = levelkit::Solve(Board(c.rows));
    ASSERT_EQ(solved.outcome, SearchOutcome::Solved);
    EXPECT_EQ(solved.moves.size(), c.nOptimal) << solved.moves;
    EXPECT_TRUE(ClearsWith(c.rows, solved.moves)) << solved.moves;

    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(c.rows));
    ASSERT_EQ(analysis.outcome, SearchOutcome::Solved);
    EXPECT_EQ(analysis.moves.size(), c.nOptimal) << analysis.moves;
    EXPECT_TRUE(ClearsWith(c.rows, analysis.moves)) << analysis.moves;
    EXPECT_GE(analysis.nReachable, solved.nExplored);
}

INSTANTIATE_TEST_SUITE_P(Boards, ShortestTest, ::testing::ValuesIn(SHORTEST_BOARDS), CaseName());

TEST(Search, NoSolutionWhenNothingCanEverMatch) {
    const struct {
        const char* name;
        BoardRows rows;
    } cases[] = {
        {"LoneGreen", RoomWithRow(4, "9000a00009")},
        // Inner area already free of blocks: no match pass ever removes
        // anything, so the game never sees the level cleared.
        {"OnlyAStone", RoomWithRow(4, "9000x00009")},
        {"GreenAndPinkNeverMeetTheirKind", RoomWithRow(4, "9000ab0009")},
    };
    for (const auto& c : cases) {
        const levelkit::SolveResult solved = levelkit::Solve(Board(c.rows));
        EXPECT_EQ(solved.outcome, SearchOutcome::NoSolution) << c.name;
        EXPECT_TRUE(solved.moves.empty()) << c.name;
        const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(c.rows));
        EXPECT_EQ(analysis.outcome, SearchOutcome::NoSolution) << c.name;
        EXPECT_EQ(analysis.nReachable, solved.nExplored) << c.name;
        EXPECT_EQ(analysis.nDeadEnds, analysis.nReachable) << c.name;
    }
    // A lone green in an open room: its start, the four walls it first slides
    // against, and the four corners.
    EXPECT_EQ(levelkit::Analyse(Board(RoomWithRow(4, "9000a00009"))).nReachable, 9u);
}

TEST(Search, StopsAtTheBudget) {
    // Many loose tiles of three colours: far more than ten positions.
    const BoardRows rows = {"9999999999", "9a0b0c0x09", "9000000009", "90c0a0b009", "9000000009",
                            "9x0b0c0a09", "9000000009", "90a0x0b009", "9000000009", "9999999999"};
    const levelkit::SolveResult solved = levelkit::Solve(Board(rows), 10);
    EXPECT_EQ(solved.outcome, SearchOutcome::BudgetExceeded);
    EXPECT_LE(solved.nExplored, 11u);
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(rows), 10);
    EXPECT_EQ(analysis.outcome, SearchOutcome::BudgetExceeded);
    EXPECT_LE(analysis.nReachable, 11u);
}

TEST(Search, StopsWhenCancelled) {
    const BoardRows rows = {"9999999999", "9a0b0c0x09", "9000000009", "90c0a0b009", "9000000009",
                            "9x0b0c0a09", "9000000009", "90a0x0b009", "9000000009", "9999999999"};
    std::atomic<bool> cancel{true};
    const levelkit::SearchLimits limits{levelkit::DEFAULT_BUDGET, &cancel};
    const levelkit::SolveResult solved = levelkit::Solve(Board(rows), limits);
    EXPECT_EQ(solved.outcome, SearchOutcome::Cancelled);
    EXPECT_TRUE(solved.moves.empty());
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(rows), limits);
    EXPECT_EQ(analysis.outcome, SearchOutcome::Cancelled);
    EXPECT_EQ(analysis.nReachable, 0u);
    // The same flag left false changes nothing.
    cancel = false;
    EXPECT_EQ(levelkit::Solve(Board(SHORTEST_BOARDS[0].rows), limits).moves.size(),
              SHORTEST_BOARDS[0].nOptimal);
}

TEST(Search, TellsWhetherALevelCanBeLost) {
    // In an open room the pair always meets again: nothing is ever lost.
    const levelkit::LevelAnalysis open = levelkit::Analyse(Board(SHORTEST_BOARDS[1].rows));
    EXPECT_FALSE(open.CanBeLost());
    EXPECT_EQ(open.nDeadEnds, 0u);
    // Three greens: U then L lines all three up at once, but L first clears
    // two of them and leaves the third alone for good.
    const BoardRows three = {"9999999999", "90000000a9", "9000000009", "9000000009", "9a000a0009",
                             "9000000009", "9000000009", "9000000009", "9000000009", "9999999999"};
    ASSERT_TRUE(ClearsWith(three, "UL"));
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(three));
    EXPECT_EQ(analysis.outcome, SearchOutcome::Solved);
    EXPECT_TRUE(analysis.CanBeLost());
    EXPECT_LT(analysis.nDeadEnds, analysis.nReachable);
    // Left, Right, Up, Down.
    EXPECT_EQ(analysis.firstMoves[0].verdict, levelkit::MoveVerdict::Loses);
    EXPECT_EQ(analysis.firstMoves[2].verdict, levelkit::MoveVerdict::Solvable);
    EXPECT_EQ(analysis.firstMoves[2].nBest, 2u);
    ASSERT_EQ(analysis.losingMoves.size(), 2u);
    EXPECT_TRUE(analysis.losingMoves[0] & 1u) << "Left loses from the start";
}

// What a plain search finds.
struct PlainResult {
    std::size_t nShortest = 0; // 0 when there is no solution
    std::size_t nReachable = 0;
    std::size_t nDeadEnds = 0;
};

// A plain breadth-first walk, every move played, positions told apart in an
// ordinary map, with none of the solver's packing, store, rebuilt paths or
// skipped moves. A State is a position; `keyOf(state)` tells states apart;
// `play(state, dir, index)` plays a whole move on the state, position
// `index` being the start when 0, and returns whether it clears the level.
// False past `most` positions.
template <class State, class KeyOf, class Play>
bool PlainWalk(const State& start, KeyOf keyOf, Play play, std::size_t most, PlainResult& result) {
    std::map<decltype(keyOf(start)), std::size_t> number{{keyOf(start), 0}};
    std::vector<State> states{start};
    std::vector<std::size_t> depth{0};
    std::vector<std::vector<std::size_t>> before(1); // by position: those with a move to it
    std::vector<std::size_t> winnable;               // those from which some move clears, first
    result = PlainResult{};
    for (std::size_t i = 0; i < states.size(); ++i) {
        bool clears = false;
        for (rules::Direction dir : levelkit::ALL_DIRECTIONS) {
            State after = states[i];
            if (play(after, dir, i)) {
                if (result.nShortest == 0)
                    result.nShortest = depth[i] + 1;
                clears = true;
                continue;
            }
            const auto [it, added] = number.insert({keyOf(after), states.size()});
            if (added) {
                states.push_back(after);
                depth.push_back(depth[i] + 1);
                before.emplace_back();
            }
            before[it->second].push_back(i);
        }
        if (clears)
            winnable.push_back(i);
        if (states.size() > most)
            return false;
    }
    // A position can still be won when a move from it clears or leads to
    // one that can.
    std::vector<bool> known(states.size(), false);
    for (std::size_t w : winnable)
        known[w] = true;
    for (std::size_t q = 0; q < winnable.size(); ++q) {
        for (std::size_t p : before[winnable[q]]) {
            if (!known[p]) {
                known[p] = true;
                winnable.push_back(p);
            }
        }
    }
    result.nReachable = states.size();
    result.nDeadEnds = states.size() - winnable.size();
    return true;
}

// The plain walk over whole positions played by the game's pass-by-pass
// rules.
bool PlainSearch(const levelkit::CPosition& start, std::size_t most, PlainResult& result) {
    const auto keyOf = [](const levelkit::CPosition& position) {
        std::string cells;
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                cells += static_cast<char>(position.Kind(c, r));
        return cells;
    };
    const auto play = [](levelkit::CPosition& position, rules::Direction dir, std::size_t) {
        return rules::PlayMove(position, dir) == rules::MoveResult::Cleared;
    };
    return PlainWalk(start, keyOf, play, most, result);
}

// A walled room with a few pairs of blocks and many stones: keys of one word
// with few spare bits, or of several words.
levelkit::CPosition CrowdedRoom(levelkit::CRandom& random) {
    levelkit::CPosition board = Board(RoomWithRow(1, "9000000009"));
    std::vector<int> tiles(4 + random.Below(12), TILE_STONE);
    for (int pair = 0; pair < 1 + random.Below(3); ++pair)
        tiles.insert(tiles.end(), 2, TILE_GREEN + random.Below(3));
    for (int wall = random.Below(8); wall > 0; --wall)
        tiles.push_back(TILE_WALL);
    for (int kind : tiles) {
        int c = 0, r = 0;
        do {
            c = 1 + random.Below(8);
            r = 1 + random.Below(8);
        } while (board.Kind(c, r) != TILE_EMPTY);
        board.SetKind(c, r, kind);
    }
    return board;
}

// Generated levels and boards in one room with many loose tiles, some with
// keys too wide for one word: the solver must agree with the plain search.
TEST(Search, AgreesWithAPlainSearchOnRandomBoards) {
    levelkit::CRandom random(21);
    levelkit::GenerateOptions options;
    int compared = 0;
    for (int n = 0; n < 100; ++n) {
        options.nColours = 1 + n % 3;
        options.nStones = n % 5;
        options.nBorderBlocks = n % 4 == 0 ? 2 : 0;
        const levelkit::CPosition board =
            n % 2 == 0 ? levelkit::ProposeBoard(random, options) : CrowdedRoom(random);
        PlainResult plain;
        if (!PlainSearch(board, 2500, plain))
            continue;
        ++compared;
        const levelkit::SolveResult solved = levelkit::Solve(board);
        const levelkit::LevelAnalysis analysis = levelkit::Analyse(board);
        EXPECT_EQ(analysis.nReachable, plain.nReachable) << "board " << n;
        EXPECT_EQ(analysis.nDeadEnds, plain.nDeadEnds) << "board " << n;
        const std::size_t shortest = plain.nShortest;
        if (shortest == 0) {
            EXPECT_EQ(solved.outcome, SearchOutcome::NoSolution) << "board " << n;
            continue;
        }
        ASSERT_EQ(solved.outcome, SearchOutcome::Solved) << "board " << n;
        EXPECT_EQ(solved.moves.size(), shortest) << "board " << n;
        EXPECT_EQ(analysis.moves.size(), shortest) << "board " << n;
        EXPECT_TRUE(ClearsWith(board.Rows(), solved.moves)) << "board " << n;
        EXPECT_TRUE(ClearsWith(board.Rows(), analysis.moves)) << "board " << n;
    }
    EXPECT_GT(compared, 40);
}

// What one move does from `from`, by a plain search from where it leads.
levelkit::FirstMove PlainVerdict(const levelkit::CPosition& from, rules::Direction dir) {
    levelkit::CPosition after = from;
    if (rules::PlayMove(after, dir) == rules::MoveResult::Cleared)
        return {levelkit::MoveVerdict::Solvable, 1};
    if (after == from)
        return {levelkit::MoveVerdict::NoChange, 0};
    PlainResult plain;
    EXPECT_TRUE(PlainSearch(after, ~std::size_t{0}, plain));
    if (plain.nShortest == 0)
        return {levelkit::MoveVerdict::Loses, 0};
    return {levelkit::MoveVerdict::Solvable, 1 + plain.nShortest};
}

// Each first move's verdict, and the moves that lose from every position
// along the solution, must be what a plain search from after the move says.
TEST(Search, TellsWhatEachMoveDoesAsAPlainSearchFromAfterIt) {
    levelkit::CRandom random(5);
    levelkit::GenerateOptions options;
    int compared = 0;
    for (int n = 0; n < 60 && compared < 25; ++n) {
        options.nColours = 1 + n % 3;
        options.nStones = n % 4;
        options.nBorderBlocks = n % 4 == 0 ? 2 : 0;
        const levelkit::CPosition board = levelkit::ProposeBoard(random, options);
        PlainResult plain;
        if (!PlainSearch(board, 1500, plain) || plain.nShortest == 0)
            continue;
        ++compared;
        const levelkit::LevelAnalysis analysis = levelkit::Analyse(board);
        ASSERT_EQ(analysis.outcome, SearchOutcome::Solved) << "board " << n;
        for (int d = 0; d < 4; ++d) {
            const levelkit::FirstMove expected = PlainVerdict(board, levelkit::ALL_DIRECTIONS[d]);
            EXPECT_EQ(analysis.firstMoves[d].verdict, expected.verdict)
                << "board " << n << " move " << d;
            EXPECT_EQ(analysis.firstMoves[d].nBest, expected.nBest)
                << "board " << n << " move " << d;
        }
        ASSERT_EQ(analysis.losingMoves.size(), analysis.moves.size()) << "board " << n;
        levelkit::CPosition at = board;
        for (std::size_t k = 0; k < analysis.moves.size(); ++k) {
            std::uint8_t expected = 0;
            for (int d = 0; d < 4; ++d)
                if (PlainVerdict(at, levelkit::ALL_DIRECTIONS[d]).verdict ==
                    levelkit::MoveVerdict::Loses)
                    expected |= std::uint8_t(1u << d);
            EXPECT_EQ(analysis.losingMoves[k], expected) << "board " << n << " step " << k;
            std::vector<rules::Direction> move;
            std::size_t bad = 0;
            ASSERT_TRUE(levelkit::ParseMoves(analysis.moves.substr(k, 1), move, bad));
            rules::PlayMove(at, move.front());
        }
    }
    EXPECT_GT(compared, 10);
}

// The plain walk over packed keys, each move played on the solver's tile
// board: fast enough for a board with far more positions.
PlainResult PlainTileSearch(const levelkit::CPosition& start) {
    const levelkit::CPositionCodec codec(start);
    levelkit::CTileBoard board(codec.Layout());
    std::uint64_t key = 0;
    codec.Encode(start, &key);
    const auto keyOf = [](std::uint64_t k) { return k; };
    const auto play = [&](std::uint64_t& k, rules::Direction dir, std::size_t index) {
        codec.Decode(&k, board);
        bool changed = false;
        if (rules::PlayTileMove(board, dir, changed, index > 0) == rules::MoveResult::Cleared)
            return true;
        codec.Encode(board, &k);
        return false;
    };
    PlainResult result;
    PlainWalk(key, keyOf, play, ~std::size_t{0}, result);
    return result;
}

// Large enough that the solver's store outgrows the caches and looks its
// keys up ahead.
TEST(Search, AgreesWithAPlainTileSearchOnALargeBoard) {
    const BoardRows rows = {"9999999999", "9a00x00b09", "9090909009", "900x000009", "9009090909",
                            "9x000x00a9", "9090900909", "900b000009", "9000909009", "9999999999"};
    const PlainResult plain = PlainTileSearch(Board(rows));
    ASSERT_GT(plain.nReachable, 100000u);
    const levelkit::LevelAnalysis analysis = levelkit::Analyse(Board(rows));
    EXPECT_EQ(analysis.nReachable, plain.nReachable);
    EXPECT_EQ(analysis.nDeadEnds, plain.nDeadEnds);
    EXPECT_EQ(analysis.moves.size(), plain.nShortest);
    const levelkit::SolveResult solved = levelkit::Solve(Board(rows));
    ASSERT_EQ(solved.outcome, SearchOutcome::Solved);
    EXPECT_EQ(solved.moves.size(), plain.nShortest);
    EXPECT_TRUE(ClearsWith(rows, solved.moves)) << solved.moves;

    // The analysis tells the shortest solution once, as soon as it finds
    // it, and counts positions before and after.
    std::vector<std::string> told;
    std::size_t nCounted = 0, nCountedWhenTold = 0;
    levelkit::SearchLimits limits;
    limits.onShortest = [&](const std::string& moves) {
        told.push_back(moves);
        nCountedWhenTold = nCounted;
    };
    limits.onProgress = [&](std::size_t n) {
        EXPECT_GE(n, nCounted);
        nCounted = n;
    };
    const levelkit::LevelAnalysis listened = levelkit::Analyse(Board(rows), limits);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], listened.moves);
    EXPECT_LT(nCountedWhenTold, nCounted) << "the walk went on after the clear";
    EXPECT_LT(nCountedWhenTold, listened.nReachable / 2);
}

// A position reachable from `start` as far as the codec is concerned: the
// same walls and stones, at most as many blocks of each colour, the tiles on
// any non-wall cells.
levelkit::CPosition Scatter(const levelkit::CPosition& start, levelkit::CRandom& random) {
    std::vector<int> tiles;
    std::vector<std::pair<int, int>> cells;
    levelkit::CPosition position;
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            const int kind = start.Kind(c, r);
            if (kind == TILE_WALL) {
                position.SetKind(c, r, TILE_WALL);
                continue;
            }
            cells.push_back({c, r});
            if (kind == TILE_STONE || (IsBlockKind(kind) && random.Chance(70)))
                tiles.push_back(kind);
        }
    }
    for (int kind : tiles) {
        const int pick = random.Below(static_cast<int>(cells.size()));
        position.SetKind(cells[pick].first, cells[pick].second, kind);
        cells.erase(cells.begin() + pick);
    }
    return position;
}

TEST(PositionCodec, RoundTripsAndTellsPositionsApart) {
    const struct {
        const char* name;
        BoardRows rows;
        bool bCompact;
    } cases[] = {
        {"FewTiles", SHORTEST_BOARDS[2].rows, true},
        {"PillarsAndStones",
         {"9999999999", "9a00x00b09", "9090909009", "900x00c009", "9009090909", "9x000x00x9",
          "9090900909", "900x000x09", "9000909009", "9999999999"},
         true},
        // Fourteen tiles in an open room, or a crowd on the border: too many
        // positions for one word, so three bits per cell.
        {"ThreeColoursAndStones",
         {"9999999999", "9a0b0c0x09", "9000000009", "90c0a0b009", "9000000009", "9x0b0c0a09",
          "9000000009", "90a0x0b009", "9000000009", "9999999999"},
         false},
        {"Crowded",
         {"abcxabcxab", "cxabcxabcx", "abcxabcxab", "cxabcxabcx", "abcxabcxab", "0000000000",
          "0000000000", "0000000000", "0000000000", "0000000000"},
         false},
    };
    for (const auto& c : cases) {
        const levelkit::CPosition start = Board(c.rows);
        const levelkit::CPositionCodec codec(start);
        EXPECT_EQ(codec.IsCompact(), c.bCompact) << c.name;
        levelkit::CRandom random(3);
        std::map<std::vector<std::uint64_t>, BoardRows> seen;
        for (int trial = 0; trial < 2000; ++trial) {
            const levelkit::CPosition position = trial == 0 ? start : Scatter(start, random);
            std::vector<std::uint64_t> key(codec.Words());
            codec.Encode(position, key.data());
            EXPECT_EQ(key.back() & ~codec.KeyMask(), 0u) << c.name << " trial " << trial;
            // A hint in the spare bits changes nothing.
            key.back() |= ~codec.KeyMask();
            levelkit::CPosition back;
            codec.Decode(key.data(), back);
            ASSERT_EQ(back.Rows(), position.Rows()) << c.name << " trial " << trial;
            key.back() &= codec.KeyMask();
            const auto [it, added] = seen.emplace(key, position.Rows());
            ASSERT_TRUE(added || it->second == position.Rows()) << c.name << " trial " << trial;
        }
    }
}

// A decoded board keeps what its kinds packed to, and boards played from it
// reuse that while the kinds stand in the same order; after a slide along
// the columns or a clear they must be ranked again. Either way a board
// packs to the key of the position it shows.
TEST(PositionCodec, BoardsPlayedFromADecodedOnePackAsTheirPositions) {
    const levelkit::CPosition start =
        Board({"9999999999", "9a0b00c009", "90000x0009", "9000000009", "9000090009", "9000000a09",
               "900000c009", "9b00000009", "9000000x09", "9999999999"});
    const levelkit::CPositionCodec codec(start);
    ASSERT_TRUE(codec.IsCompact());
    levelkit::CRandom random(5);
    int clears = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        std::uint64_t key = 0;
        codec.Encode(Scatter(start, random), &key);
        levelkit::CTileBoard board(codec.Layout());
        codec.Decode(&key, board);
        for (int move = 0; move < 3; ++move) {
            const int tiles = board.TileCount();
            bool changed = false;
            if (rules::PlayTileMove(board, levelkit::ALL_DIRECTIONS[random.Below(4)], changed) ==
                rules::MoveResult::Cleared)
                break;
            clears += board.TileCount() < tiles;
            std::uint64_t played = 0, fresh = 0;
            codec.Encode(board, &played);
            codec.Encode(board.Position(), &fresh);
            ASSERT_EQ(played, fresh) << "trial " << trial << " move " << move;
        }
    }
    EXPECT_GT(clears, 50);
}

} // namespace
