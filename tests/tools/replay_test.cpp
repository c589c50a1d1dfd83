// Golden replays: a board and a move string give exactly these ten rows.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "support/case_name.h"
#include "tools/levels/moves.h"
#include "tools/levels/replay.h"

namespace {

using levelkit::BoardRows;

struct GoldenReplay {
    const char* name;
    BoardRows start;
    const char* moves;
    BoardRows expected;
    int nMovesMade;
    bool bCleared;
};

void PrintTo(const GoldenReplay& c, std::ostream* os) {
    *os << c.name;
}

const BoardRows EMPTY_ROOM = RoomWithRow(1, "9000000009");

const GoldenReplay GOLDEN_REPLAYS[] = {
    // L brings the green pair together; once it clears, the pinks close up
    // on the repeated slide and clear too. The moves after the clear are
    // never played.
    {"ChainClearsInOneMove", RoomWithRow(4, "9ba00ab009"), "LUD", EMPTY_ROOM, 1, true},
    // The inner green clears against the border green, which stays.
    {"BorderBlockMatchesButStays", RoomWithRow(4, "a00000a009"), "LR", RoomWithRow(4, "a000000009"),
     1, true},
    // No block inside at all: nothing is ever removed, so the level is never
    // found cleared.
    {"NoMatchPassNoClear", RoomWithRow(3, "90000x0009"), "L", RoomWithRow(3, "9x00000009"), 1,
     false},
    // Stones never match each other, nor do different colours.
    {"StonesAndMixedColoursStay", RoomWithRow(5, "90x0x0a0b9"), "L", RoomWithRow(5, "9xxab00009"),
     1, false},
};

class GoldenReplayTest : public ::testing::TestWithParam<GoldenReplay> {};

TEST_P(GoldenReplayTest, EndsOnExpectedBoard) {
    const GoldenReplay& c = GetParam();
    levelkit::CPosition position = Board(c.start);
    std::vector<rules::Direction> moves;
    std::size_t bad = 0;
    ASSERT_TRUE(levelkit::ParseMoves(c.moves, moves, bad));

    const levelkit::ReplayResult result = levelkit::Replay(position, moves);

    EXPECT_EQ(position.Rows(), c.expected);
    EXPECT_EQ(result.nMovesMade, c.nMovesMade);
    EXPECT_EQ(result.bCleared, c.bCleared);
}

INSTANTIATE_TEST_SUITE_P(Boards, GoldenReplayTest, ::testing::ValuesIn(GOLDEN_REPLAYS), CaseName());

// A column where the first match lets the outer greens meet on the repeated
// slide, while a blue elsewhere keeps the level open for the next move.
TEST(Replay, CascadeLeavesOtherBlocksForLaterMoves) {
    levelkit::CPosition position =
        Board({"9999999999", "9000000c09", "900a000009", "9000000009", "900b000009", "9000000009",
               "900b000009", "900a000009", "9000000009", "9999999999"});
    std::vector<int> afterEachMove;
    const levelkit::ReplayResult result =
        levelkit::Replay(position, {rules::Direction::Down, rules::Direction::Right},
                         [&](int number, rules::Direction, const levelkit::CPosition& now) {
                             afterEachMove.push_back(number);
                             EXPECT_EQ(now.Kind(3, 8), TILE_EMPTY) << "after move " << number;
                         });

    EXPECT_EQ(afterEachMove, (std::vector<int>{1, 2}));
    EXPECT_EQ(result.nMovesMade, 2);
    EXPECT_FALSE(result.bCleared);
    EXPECT_EQ(position.Rows(), RoomWithRow(8, "90000000c9"));
}

TEST(ParseMoves, RejectsUnknownLetterWithItsPosition) {
    const struct {
        const char* text;
        bool bOk;
        std::size_t nBad;
    } cases[] = {
        {"", true, 0}, {"LRUD", true, 0}, {"LRx", false, 2}, {"l", false, 0}, {"UD D", false, 2}};
    for (const auto& c : cases) {
        std::vector<rules::Direction> moves;
        std::size_t bad = 99;
        EXPECT_EQ(levelkit::ParseMoves(c.text, moves, bad), c.bOk) << c.text;
        if (!c.bOk) {
            EXPECT_EQ(bad, c.nBad) << c.text;
        }
    }
    std::vector<rules::Direction> moves;
    std::size_t bad = 0;
    ASSERT_TRUE(levelkit::ParseMoves("LRUD", moves, bad));
    EXPECT_EQ(moves, (std::vector<rules::Direction>{rules::Direction::Left, rules::Direction::Right,
                                                    rules::Direction::Up, rules::Direction::Down}));
}

} // namespace
