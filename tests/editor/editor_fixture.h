// The editor in this process: its application object started in a
// temporary game folder, with message boxes and file boxes answered by the
// test, and helpers to put boards on it and wait for its answers.
#pragma once

#include "editor/edit_app.h"
#include "editor/edit_frame.h"
#include "support/board_rows.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace edittest {

using testing_rows::Rows;

struct MessageBoxCall {
    std::string text;
    UINT nType;
};

// A room of empty cells inside a wall ring, with the rows given for rows 1
// to 8 put inside it, each filled up with empty cells to eight codes.
Rows Room(const std::vector<std::string>& inner);
// One green pair in row 4: solved by one move.
Rows PairBoard();
// Stones among walls, and three lone blocks that never vanish: far more
// positions than any test lets the search go through.
Rows BigBoard();
// The same stones with four green blocks: solved in four moves, found among
// the first few dozen positions, but well over a million can be reached.
Rows BigBoardSolvedEarly();
// The bytes of a level file: each row and the par, each ended by lineEnd.
std::string LevelBytes(const Rows& rows, const std::string& par, const std::string& lineEnd);

class CEditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // InitInstance with this command line; the window is shown afterwards.
    void Start(const char* lpCmdLine = "");
    // The arguments handed over as the entry point does before any window,
    // then InitInstance.
    void StartWithArguments(std::vector<std::string> args);
    CEditFrame& Frame() const;
    CEditView& View() const;
    bool IsRunning() const;

    // Runs events until done holds or nMilliseconds pass; returns done().
    static bool RunUntil(const std::function<bool()>& done, int nMilliseconds = 10000);
    bool WaitForAnswer();
    // Writes the board to a file in the game folder and opens it.
    void OpenBoard(const Rows& rows, const std::string& par = "0",
                   const std::string& name = "board.lvl");
    Rows Drawn() const;
    // The title of the frame.
    std::string Title() const;

    testsupport::CGameFolder m_folder{"zunt-edit"};
    std::unique_ptr<CEditApp> m_pApp;
    std::vector<MessageBoxCall> m_boxes;
    // Answers to the next message boxes, in order; IDNO once they run out.
    std::deque<int> m_boxAnswers;
    // The paths the next file boxes choose; empty for Cancel.
    std::deque<std::string> m_fileAnswers;
};

} // namespace edittest
