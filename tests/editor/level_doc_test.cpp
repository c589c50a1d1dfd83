// The level being drawn: what counts as a step of the history, what Undo
// and Redo bring back, and the bytes a save writes.
#include "editor/level_doc.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

namespace edittest {
namespace {

using testing_rows::RowsOf;

// Drives CLevelDoc without a window: paints, clears, reshapes, loads and saves, then compares the
// board's rows and the change mark with what is expected. A change becomes a step of the history
// only if the board differs afterwards, and BeginStroke separates one painted step from the next.
// Undo and Redo walk along those steps, while the change mark depends on the board last loaded or
// saved. Room gives the cells inside a wall ring, so its first string is row 1 and its first
// character is column 1.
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
    // BeginStroke alone must add nothing either: a stroke that only meets tiles of its own kind
    // leaves Undo unavailable.
    EXPECT_FALSE(doc.Paint(0, 0, TILE_WALL)); // already a wall
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.m_bModified);

    EXPECT_TRUE(doc.Paint(1, 1, TILE_STONE));
    EXPECT_TRUE(doc.Paint(2, 1, TILE_STONE));
    EXPECT_TRUE(doc.Paint(3, 1, TILE_STONE));
    EXPECT_TRUE(doc.m_bModified);
    // This call ends the run of three stones. Without it the green would join their step, and the
    // first Undo below would take back all four tiles.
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
    // Three steps stand here, one for each pink. Two undos leave the block at column 1, and one
    // redo brings back column 2, which gives "bb"; the step for column 3 still waits to be redone.
    doc.Undo();
    doc.Undo();
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({"bb000000"}));

    doc.BeginStroke();
    // A change made after an undo drops the waiting step for column 3, since it no longer follows
    // from the board as it now is.
    doc.Paint(8, 8, TILE_BLUE);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.Redo());
    EXPECT_EQ(RowsOf(doc.Position()), Room({"bb000000", "", "", "", "", "", "", "0000000c"}));
}

// Clear takes the wall ring away too, so the result is EmptyRows and not Room({}). The second
// Clear finds nothing to remove and adds no step, which is why a single Undo brings the ring back.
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
    // The undone stroke leaves a step waiting for Redo, so Load has something to forget.
    doc.Undo();
    levelkit::CPosition position;
    doc.Load(position, 7, "x.lvl");
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.m_bModified);
    EXPECT_EQ(doc.m_nPar, 7);
}

// The change mark says whether the board differs from the file's, however
// it got there.
TEST(LevelDocTest, UndoingBackToTheSavedBoardClearsTheChangeMark) {
    CLevelDoc doc;
    doc.BeginStroke();
    doc.Paint(1, 1, TILE_GREEN);
    ASSERT_TRUE(doc.m_bModified);
    doc.Undo();
    EXPECT_FALSE(doc.m_bModified) << "back to the new level's board";
    doc.Redo();
    EXPECT_TRUE(doc.m_bModified);
    // Saving moves the point of comparison to the present board but keeps the history, so the
    // undos below can go back past the save.
    doc.Saved("x.lvl", 0);
    doc.BeginStroke();
    doc.Paint(2, 2, TILE_PINK);
    doc.Undo();
    EXPECT_FALSE(doc.m_bModified) << "back to the saved board";
    doc.Undo();
    EXPECT_TRUE(doc.m_bModified) << "before the save: not what the file holds";
}

// Each reshaping is one step that Undo takes back whole.
TEST(LevelDocTest, ShiftMirrorAndRotateMoveTheWholeDrawingAsOneStep) {
    using R = CLevelDoc::Reshaping;
    // A stone at (8, 1), a green at (1, 2), and of the bottom row only the
    // wall at (0, 9).
    Rows start = Room({"0000000x", "a"});
    // The uneven bottom row gives the border a direction. A full ring would come out of a mirror
    // or a turn unchanged, and only the two tiles would show the move.
    start[9] = "9000000000";
    const struct {
        const char* name;
        R how;
        Rows expected;
    } cases[] = {
        {"shift left: column 0 comes back at column 9",
         R::ShiftLeft,
         {{"9999999999", "0000000x99", "a000000099", "0000000099", "0000000099", "0000000099",
           "0000000099", "0000000099", "0000000099", "0000000009"}}},
        {"shift right",
         R::ShiftRight,
         {{"9999999999", "990000000x", "99a0000000", "9900000000", "9900000000", "9900000000",
           "9900000000", "9900000000", "9900000000", "0900000000"}}},
        {"shift up: row 0 comes back at row 9",
         R::ShiftUp,
         {{"90000000x9", "9a00000009", "9000000009", "9000000009", "9000000009", "9000000009",
           "9000000009", "9000000009", "9000000000", "9999999999"}}},
        {"shift down",
         R::ShiftDown,
         {{"9000000000", "9999999999", "90000000x9", "9a00000009", "9000000009", "9000000009",
           "9000000009", "9000000009", "9000000009", "9000000009"}}},
        {"mirror left-right",
         R::MirrorLeftRight,
         {{"9999999999", "9x00000009", "90000000a9", "9000000009", "9000000009", "9000000009",
           "9000000009", "9000000009", "9000000009", "0000000009"}}},
        {"mirror top-bottom",
         R::MirrorTopBottom,
         {{"9000000000", "9000000009", "9000000009", "9000000009", "9000000009", "9000000009",
           "9000000009", "9a00000009", "90000000x9", "9999999999"}}},
        {"a quarter turn clockwise",
         R::RotateClockwise,
         {{"9999999999", "0000000a09", "0000000009", "0000000009", "0000000009", "0000000009",
           "0000000009", "0000000009", "00000000x9", "0999999999"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLevelDoc doc;
        levelkit::CPosition position;
        position.SetRows(start);
        doc.Load(position, 3, "x.lvl");
        // In the quarter turn a tile at (c, r) goes to (9 - r, c): the stone at (8, 1) lands on
        // (8, 8), the green at (1, 2) on (7, 1), and the wall at (0, 9) on (0, 0).
        ASSERT_TRUE(doc.Reshape(c.how));
        EXPECT_EQ(RowsOf(doc.Position()), c.expected);
        EXPECT_TRUE(doc.m_bModified);
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(RowsOf(doc.Position()), start);
        // Load started an empty history, so one Undo that empties it again proves the reshaping
        // was a single step.
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_FALSE(doc.m_bModified);
    }
    // A board the same after the turn records no step.
    CLevelDoc ring;
    EXPECT_FALSE(ring.Reshape(R::RotateClockwise));
    EXPECT_FALSE(ring.Reshape(R::MirrorLeftRight));
    EXPECT_FALSE(ring.CanUndo());
}

TEST(LevelDocTest, FileBytesAreTenRowsAndTheParWithCrLf) {
    CLevelDoc doc;
    doc.BeginStroke();
    doc.Paint(3, 4, TILE_GREEN);
    doc.Paint(6, 4, TILE_GREEN);
    // The par written is the one passed in: the level's own is still 0 here.
    EXPECT_EQ(doc.FileBytes(1), LevelBytes(PairBoard(), "1", "\r\n"));
    // Ten rows of 10 characters, each with CR and LF, take 120 bytes, so the par line starts at
    // offset 120. A negative par is written as it is.
    EXPECT_EQ(doc.FileBytes(-3).substr(120), "-3\r\n");
}

} // namespace
} // namespace edittest
