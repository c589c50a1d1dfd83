// The level being drawn: what counts as a step of the history, what Undo
// and Redo bring back, and the bytes a save writes.
#include "editor/level_doc.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

namespace edittest {
namespace {

using testing_rows::RowsOf;

TEST(LevelDocTest, ANewLevelIsAWallRingRoundAnEmptyRoomWithParZero) {
    CLevelDoc doc;
    EXPECT_EQ(RowsOf(doc.Position()), Room({}));
    EXPECT_EQ(doc.m_nPar, 0);
    EXPECT_FALSE(doc.m_bModified);
    EXPECT_FALSE(doc.CanUndo());
}

TEST(LevelDocTest, AStrokeIsOneStepAndPaintingWhatIsThereIsNone) {
    CLevelDoc doc;
    doc.BeginStroke();
    EXPECT_FALSE(doc.Paint(0, 0, TILE_WALL)); // already a wall
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.m_bModified);

    EXPECT_TRUE(doc.Paint(1, 1, TILE_STONE));
    EXPECT_TRUE(doc.Paint(2, 1, TILE_STONE));
    EXPECT_TRUE(doc.Paint(3, 1, TILE_STONE));
    EXPECT_TRUE(doc.m_bModified);
    doc.BeginStroke();
    EXPECT_TRUE(doc.Paint(4, 4, TILE_GREEN));

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({"xxx00000"}));
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({}));
    EXPECT_FALSE(doc.Undo());
}

TEST(LevelDocTest, RedoReplaysUndoneStepsUntilANewChange) {
    CLevelDoc doc;
    for (int c = 1; c <= 3; ++c) {
        doc.BeginStroke();
        doc.Paint(c, 1, TILE_PINK);
    }
    doc.Undo();
    doc.Undo();
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({"bb000000"}));

    doc.BeginStroke();
    doc.Paint(8, 8, TILE_BLUE);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.Redo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({"bb000000", "", "", "", "", "", "", "0000000c"}));
}

TEST(LevelDocTest, ClearBoardIsOneUndoableStepAndNothingOnAnEmptyBoard) {
    CLevelDoc doc;
    ASSERT_TRUE(doc.Clear());
    EXPECT_EQ(RowsOf(doc.Position()), testing_rows::EmptyRows());
    EXPECT_FALSE(doc.Clear());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({}));
}

TEST(LevelDocTest, LoadingForgetsTheHistoryAndTheChanges) {
    CLevelDoc doc;
    doc.BeginStroke();
    doc.Paint(1, 1, TILE_GREEN);
    doc.Undo();
    levelkit::CPosition position;
    doc.Load(position, 7, "x.lvl");
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.m_bModified);
    EXPECT_EQ(doc.m_nPar, 7);
}

TEST(LevelDocTest, FileBytesAreTenRowsAndTheParWithCrLf) {
    CLevelDoc doc;
    doc.BeginStroke();
    doc.Paint(3, 4, TILE_GREEN);
    doc.Paint(6, 4, TILE_GREEN);
    EXPECT_EQ(doc.FileBytes(1), LevelBytes(PairBoard(), "1", "\r\n"));
    EXPECT_EQ(doc.FileBytes(-3).substr(120), "-3\r\n");
}

} // namespace
} // namespace edittest
