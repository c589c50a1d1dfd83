// The generator is reproducible from its seed and keeps only what was asked.
#include <gtest/gtest.h>

#include "tools/levels/generator.h"

namespace {

// The limits that the tests below check against: 3 levels kept, each solved in 4 to 8 moves.
levelkit::GenerateOptions SmallRun() {
    levelkit::GenerateOptions options;
    options.nMinMoves = 4;
    options.nMaxMoves = 8;
    options.nCount = 3;
    options.nTries = 3000;
    options.nBudget = 50000;
    return options;
}

// Keeps the rows alone, so that runs are compared by their boards and not by the analysis.
std::vector<levelkit::BoardRows> Boards(const std::vector<levelkit::Candidate>& found) {
    std::vector<levelkit::BoardRows> boards;
    for (const auto& candidate : found)
        boards.push_back(candidate.position.Rows());
    return boards;
}

TEST(Generator, SameSeedSameLevelsOtherSeedOtherLevels) {
    const auto first = levelkit::Generate(11, SmallRun());
    const auto again = levelkit::Generate(11, SmallRun());
    const auto other = levelkit::Generate(12, SmallRun());
    // Exactly three boards must be there, since two empty lists would also compare as equal.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Boards(first), Boards(again));
    EXPECT_NE(Boards(first), Boards(other));
}

TEST(Generator, KeepsOnlyLosableLevelsOfTheWantedLength) {
    levelkit::GenerateOptions options = SmallRun();
    options.nClimbSteps = 20;
    const auto kept = levelkit::Generate(5, options);
    // An empty result would let the loop pass without checking anything.
    ASSERT_FALSE(kept.empty());
    for (const auto& candidate : kept) {
        // Judge the kept board afresh, not by the figures it came with.
        const levelkit::LevelAnalysis fresh = levelkit::Analyse(candidate.position);
        // Stops the test unless solved, since the length checks need a solution.
        ASSERT_EQ(fresh.outcome, levelkit::SearchOutcome::Solved);
        EXPECT_GE(fresh.moves.size(), 4u);
        EXPECT_LE(fresh.moves.size(), 8u);
        EXPECT_TRUE(fresh.CanBeLost());
        EXPECT_EQ(fresh.moves.size(), candidate.analysis.moves.size());
    }
}

TEST(Generator, ProposedBoardsAreFramedAndHoldPairs) {
    // One generator runs through all 50 boards, and its fixed seed makes a failure repeatable.
    levelkit::CRandom random(7);
    for (int i = 0; i < 50; ++i) {
        const levelkit::CPosition board = levelkit::ProposeBoard(random, SmallRun());
        // Indexed by kind less TILE_GREEN, which needs the three block kinds to be consecutive
        // from there. Only the first two colours must have a pair; the third may be absent.
        int blocks[3] = {};
        for (int c = 0; c < BOARD_SIZE; ++c)
            for (int r = 0; r < BOARD_SIZE; ++r)
                if (IsBlockKind(board.Kind(c, r)))
                    ++blocks[board.Kind(c, r) - TILE_GREEN];
        EXPECT_TRUE(blocks[0] >= 2 && blocks[1] >= 2) << "board " << i;
        EXPECT_EQ(board.Kind(0, 0), TILE_WALL);
        EXPECT_EQ(board.Kind(9, 9), TILE_WALL);
    }
}

} // namespace
