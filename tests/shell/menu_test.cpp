// The menu: its items, that every one is enabled whatever the game is doing,
// and that each command reaches its handler through the frame's routing.
#include "shell_fixture.h"

#include "platform/testing.h"
#include "res/resource.h"

#include <filesystem>

namespace pt = platform::testing;

namespace shelltest {
namespace {

class MenuTest : public CShellTest {};

struct ExpectedItem {
    const char* popup;
    const char* text;
    UINT nID;
};

// The rows stand in menu order, because ExpectWholeMenuEnabled compares them with the live menu by
// position. The texts must match to the last space, including the padding before the key letter.
const ExpectedItem kMenu[] = {
    {"&Game", "&Restart           R", ID_GAME_RESTART},
    {"&Game", "Reset &Game", ID_GAME_RESET},
    {"&Game", "E&xit", ID_APP_EXIT},
    {"&Levels...", "&Previous Level    P", ID_LEVEL_PREVIOUS},
    {"&Levels...", "&Next Level          N", ID_LEVEL_NEXT},
    {"&Help", "&Quickhelp", ID_HELP_QUICKHELP},
    {"&Help", "&About zunt...", ID_APP_ABOUT},
};

// Compares the live menu with kMenu entry by entry. The size check comes first and leaves the
// function on a mismatch, so kMenu[i] stays within the table. A failed ASSERT here returns only
// from this helper; the calling test goes on to its Stop.
void ExpectWholeMenuEnabled(CWnd* pFrame) {
    const std::vector<pt::MenuEntry> entries = pt::MenuEntries(pFrame);
    ASSERT_EQ(entries.size(), std::size(kMenu));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(kMenu[i].text);
        EXPECT_EQ(entries[i].popup, kMenu[i].popup);
        EXPECT_EQ(entries[i].text, kMenu[i].text);
        EXPECT_EQ(entries[i].nID, kMenu[i].nID);
        EXPECT_TRUE(entries[i].bEnabled);
    }
}

// Game states in which a command does nothing; its item stays enabled all
// the same.
struct GameState {
    const char* name;
    std::string progress;
    bool bSecondLevel;
    // Runs once the program has started, to bring the game into the state. It is null where the
    // level and progress files alone produce it.
    void (*enter)(CShellTest& test, CGameView& view);
};

TEST_F(MenuTest, EveryItemIsThereAndEnabledInEveryState) {
    // A second level or a progress file is written only where a row asks for it. ProgressBytes(1,
    // 2, 0) stands for level 1 in play, level 2 the highest reached and a score of 0.
    const GameState states[] = {
        {"first start, level 1 of 1", "", false, nullptr},
        {"below the highest level", ProgressBytes(1, 2, 0), true, nullptr},
        {"settle cycle running", "", false,
         [](CShellTest&, CGameView& view) {
             // No Settle follows, so the timer is still running when the menu is read.
             pt::SendKey(&view, VK_RIGHT);
             ASSERT_TRUE(pt::IsTimerRunning(&view, SETTLE_TIMER_ID));
         }},
        {"won", "", false,
         [](CShellTest&, CGameView& view) {
             pt::SendKey(&view, VK_RIGHT);
             // The win comes only after events have run, so this waits for the flag instead of
             // reading it straight after the key.
             ASSERT_TRUE(RunUntil([&view] { return view.m_bWon; }));
         }},
    };
    for (const GameState& state : states) {
        SCOPED_TRACE(state.name);
        m_folder.WriteLevel(1, kTwoGreens, 3);
        if (state.bSecondLevel)
            m_folder.WriteLevel(2, kOneOfEach, 4);
        if (!state.progress.empty())
            m_folder.WriteProgress(state.progress);
        Start();
        if (state.enter)
            state.enter(*this, View());

        ExpectWholeMenuEnabled(&Frame());

        Stop();
        // Level 2 and the progress file must not reach the next state, which would then start
        // somewhere else. Stop comes first because closing the program saves the progress into
        // this folder.
        std::filesystem::remove_all(m_folder.LevelsPath());
        std::filesystem::create_directory(m_folder.LevelsPath());
    }
}

TEST_F(MenuTest, NoItemForAnUnknownCommand) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    EXPECT_FALSE(pt::ChooseMenuItem(&Frame(), 40000));
}

// A menu command is offered to the view first, so the game's commands run.
struct RoutedCommand {
    const char* name;
    UINT nID;
    std::string progress;
    // The fixture gives this answer to every message box. It matters only to the Reset Game rows,
    // which ask a question.
    int nBoxAnswer;
    void (*before)(CShellTest& test, CGameView& view);
    // Runs before Stop, while the view still exists and m_boxes still holds the boxes the command
    // raised.
    void (*check)(const CGameView& view, const CGameFolder& folder,
                  const std::vector<MessageBoxCall>& boxes);
};

// Level 1 is written with par 11 and level 2 with par 22, so m_nPar tells which file was really
// loaded, not just which number is shown.
const RoutedCommand kRoutedCommands[] = {
    {"Next Level", ID_LEVEL_NEXT, ProgressBytes(1, 2, 0), IDNO, nullptr,
     [](const CGameView& v, const CGameFolder&, const std::vector<MessageBoxCall>&) {
         EXPECT_EQ(v.m_nLevel, 2);
         EXPECT_EQ(v.m_nPar, 22);
     }},
    {"Previous Level", ID_LEVEL_PREVIOUS, ProgressBytes(2, 2, 0), IDNO, nullptr,
     [](const CGameView& v, const CGameFolder&, const std::vector<MessageBoxCall>&) {
         EXPECT_EQ(v.m_nLevel, 1);
         EXPECT_EQ(v.m_nPar, 11);
     }},
    {"Restart", ID_GAME_RESTART, ProgressBytes(2, 2, 0), IDNO,
     [](CShellTest&, CGameView& view) {
         pt::SendKey(&view, VK_UP);
         // The move already counts before it has settled. With 1 established here, the 0 checked
         // afterwards must come from Restart.
         ASSERT_EQ(view.m_nMoves, 1);
     },
     [](const CGameView& v, const CGameFolder&, const std::vector<MessageBoxCall>&) {
         EXPECT_EQ(v.m_nLevel, 2);
         EXPECT_EQ(v.m_nMoves, 0);
         EXPECT_EQ(v.m_nLastDirection, 0);
     }},
    {"Reset Game, Yes", ID_GAME_RESET, ProgressBytes(2, 2, 9), IDYES, nullptr,
     [](const CGameView& v, const CGameFolder& folder, const std::vector<MessageBoxCall>& boxes) {
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_EQ(boxes[0].text, "Warning! This will reset all your saved data!");
         EXPECT_EQ(boxes[0].caption, "Zunt");
         EXPECT_EQ(v.m_nLevel, 1);
         EXPECT_EQ(v.m_nMaxLevel, 1);
         EXPECT_EQ(v.m_nScore, 0);
         // This holds only while the program runs, since closing it saves the progress again.
         EXPECT_FALSE(folder.ReadProgress().has_value());
     }},
    {"Reset Game, No", ID_GAME_RESET, ProgressBytes(2, 2, 9), IDNO, nullptr,
     [](const CGameView& v, const CGameFolder& folder, const std::vector<MessageBoxCall>& boxes) {
         EXPECT_EQ(boxes.size(), 1u);
         EXPECT_EQ(v.m_nLevel, 2);
         EXPECT_EQ(v.m_nScore, 9);
         EXPECT_EQ(folder.ReadProgress(), ProgressBytes(2, 2, 9));
     }},
};

TEST_F(MenuTest, GameCommandsReachTheView) {
    for (const RoutedCommand& command : kRoutedCommands) {
        SCOPED_TRACE(command.name);
        m_folder.WriteLevel(1, kOneOfEach, 11);
        m_folder.WriteLevel(2, kOneOfEach, 22);
        // Written anew for each command, because the round before may have deleted the file or
        // saved over it when closing.
        m_folder.WriteProgress(command.progress);
        m_nBoxAnswer = command.nBoxAnswer;
        Start();
        if (command.before)
            command.before(*this, View());

        ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), command.nID));
        command.check(View(), m_folder, m_boxes);

        // Also clears m_boxes, so each command's box count starts at zero.
        Stop();
    }
}

TEST_F(MenuTest, HelpCommandsOpenTheirDialogs) {
    const struct {
        UINT nCommand;
        const char* caption;
    } cases[] = {{ID_APP_ABOUT, "About zunt"}, {ID_HELP_QUICKHELP, "Quickhelp"}};
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        std::vector<std::string> opened;
        // Set again in every round, because the hook refers to that round's own list. It notes the
        // caption and closes the dialog itself, as there is no user to do so.
        pt::SetDialogHook([&opened](CDialog* pDlg) {
            char caption[64] = {};
            pDlg->GetWindowText(caption, int(sizeof caption));
            opened.push_back(caption);
            pDlg->EndDialog(IDOK);
        });
        ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), c.nCommand));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.caption);
    }
}

} // namespace
} // namespace shelltest
