// A game view played in a folder of its own: each test writes the level files
// it needs into a fresh temporary folder with a levels/ subfolder, which is
// the working directory while the test runs.
#pragma once

#include "support/case_name.h"
#include "support/game_folder.h"
#include "view/game_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Rows = std::vector<std::string>;

// The ten rows of a board in level-file codes, top row first.
Rows BoardRows(const CBoard& board);

// A board of walls with the given rows replaced: {row, ten codes}.
Rows WallsWith(std::initializer_list<std::pair<int, std::string>> rows);

class ViewTest : public ::testing::Test {
protected:
    // No message-box answer set by a test outlives it.
    void TearDown() override;

    void WriteLevel(int level, const Rows& rows, int par);
    void RemoveLevel(int level);
    void WriteProgress(int level, int maxLevel, int score);
    bool ProgressExists() const;

    // Constructs the view (which reads the files) and creates its window.
    CGameView& Start();
    // Destroys the view's window (WM_DESTROY), keeping the object.
    void DestroyWindow();

    // Delivers settle ticks while the timer runs; returns how many.
    int Settle();
    // Delivers one tick.
    void Tick();
    bool TimerRunning() const;

    void Key(UINT nChar);
    void Click(int x, int y);
    void Release();
    void Command(UINT nID);

    CGameView& View() { return *m_pView; }

private:
    // Declared first, so the view and its host are gone before the folder.
    testsupport::CGameFolder m_folder{"zunt-view"};
    std::unique_ptr<CWnd> m_pHost;
    std::unique_ptr<CGameView> m_pView;
};
