// The About and Quickhelp boxes: their controls where the templates put them,
// every way of closing them, the focus afterwards, and the game going on
// behind them.
#include "shell_fixture.h"

#include "platform/testing.h"
#include "res/resource.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pt = platform::testing;

namespace shelltest {
namespace {

class DialogTest : public CShellTest {};

struct ExpectedControl {
    int nID;
    const char* windowClass;
    const char* text; // null: not checked
    CRect du;         // left, top, width, height in dialog units
    bool bDefault;
    bool bPicture;
};

struct ExpectedDialog {
    const char* name;
    UINT nCommand;
    const char* caption;
    std::vector<ExpectedControl> controls;
};

const ExpectedDialog kDialogs[] = {
    {"About",
     ID_APP_ABOUT,
     "About zunt",
     {
         {IDC_STATIC, "STATIC", "Zunt Version 1.0", CRect(39, 15, 59, 8), false, false},
         {IDC_STATIC, "STATIC", nullptr, CRect(40, 26, 51, 8), false, false},
         {IDOK, "BUTTON", "&Shut up and let me play", CRect(40, 41, 50, 26), true, false},
         {IDC_STATIC, "STATIC", nullptr, CRect(7, 15, 21, 20), false, true},
     }},
    {"Quickhelp",
     ID_HELP_QUICKHELP,
     "Quickhelp",
     {
         {IDOK, "BUTTON", "OK", CRect(93, 52, 50, 14), true, false},
         {IDC_STATIC, "STATIC",
          "The object of the game is to remove all the blocks by matching them.",
          CRect(20, 7, 221, 8), false, false},
         {IDC_STATIC, "STATIC",
          "To move the blocks, hit any of the arrow keys. The blocks will keep on",
          CRect(7, 16, 224, 8), false, false},
         {IDC_STATIC, "STATIC",
          "moving in that direction until they hit something. Clear all the blocks to",
          CRect(7, 25, 225, 8), false, false},
         {IDC_STATIC, "STATIC", "continue to the next level.", CRect(7, 35, 86, 8), false, false},
     }},
};

// The window system's rounding of a * b / c.
int MulDiv(int a, int b, int c) {
    const long long n = static_cast<long long>(a) * b;
    return int((n >= 0 ? n + c / 2 : n - c / 2) / c);
}

CRect Converted(const CRect& du, int nBaseX, int nBaseY) {
    const int x = MulDiv(du.left, nBaseX, 4);
    const int y = MulDiv(du.top, nBaseY, 8);
    return CRect(x, y, x + MulDiv(du.right, nBaseX, 4), y + MulDiv(du.bottom, nBaseY, 8));
}

// The base unit (pixels per 4 units across, or per 8 down) under which every
// control stands at its converted place, if there is one. An icon control
// takes the size of its icon, so only its place counts.
std::optional<std::pair<int, int>> CommonBaseUnits(const std::vector<pt::DialogControl>& shown,
                                                   const std::vector<ExpectedControl>& want) {
    for (int bx = 4; bx <= 40; ++bx)
        for (int by = 8; by <= 80; ++by) {
            bool all = true;
            for (std::size_t i = 0; i < want.size() && all; ++i) {
                const CRect rc = Converted(want[i].du, bx, by);
                all = want[i].bPicture ? shown[i].rect.TopLeft() == rc.TopLeft()
                                       : shown[i].rect == rc;
            }
            if (all)
                return std::make_pair(bx, by);
        }
    return std::nullopt;
}

std::string Rects(const std::vector<pt::DialogControl>& controls) {
    std::string text;
    for (const pt::DialogControl& c : controls)
        text += " (" + std::to_string(c.rect.left) + "," + std::to_string(c.rect.top) + "," +
                std::to_string(c.rect.right) + "," + std::to_string(c.rect.bottom) + ")";
    return text;
}

std::string Caption(const CWnd& wnd) {
    char buffer[128] = {};
    wnd.GetWindowText(buffer, int(sizeof buffer));
    return buffer;
}

// Letters and spaces as shown: the wrap taken for a space, and without the
// '&' that marks the mnemonic (the toolkit underlines the letter instead).
std::string Flattened(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

TEST_F(DialogTest, ControlsStandWhereTheTemplatesPutThem) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    for (const ExpectedDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        std::string caption;
        std::vector<pt::DialogControl> shown;
        CRect rcDialog;
        pt::SetDialogHook([&](CDialog* pDlg) {
            caption = Caption(*pDlg);
            shown = pt::DialogControls(pDlg);
            pDlg->GetWindowRect(&rcDialog);
            pDlg->EndDialog(IDOK);
        });
        ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), dialog.nCommand));

        EXPECT_EQ(caption, dialog.caption);
        ASSERT_EQ(shown.size(), dialog.controls.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const ExpectedControl& want = dialog.controls[i];
            SCOPED_TRACE("control " + std::to_string(i));
            EXPECT_EQ(shown[i].nID, want.nID);
            EXPECT_EQ(shown[i].windowClass, want.windowClass);
            if (want.text) {
                EXPECT_EQ(shown[i].text, want.text);
            }
            EXPECT_EQ(shown[i].bDefault, want.bDefault);
            EXPECT_EQ(shown[i].bHasPicture, want.bPicture);
            EXPECT_TRUE(shown[i].bVisible);
#ifndef _WIN32
            // Whether a line fits depends on the face the system puts in for
            // "MS Shell Dlg". Under Wine that is Wine's own Tahoma, wider than
            // the face the Quickhelp lines were laid out for, so on Windows
            // builds this would check Wine's fonts rather than the program.
            EXPECT_TRUE(shown[i].bTextFits) << "cut off: " << shown[i].shownText;
#endif
        }
        EXPECT_TRUE(CommonBaseUnits(shown, dialog.controls).has_value())
            << "the controls do not share one dialog-unit conversion:" << Rects(shown);

        // Centred over the main window, give or take the rounding and the
        // frame's edges.
        EXPECT_LE(std::abs((rcDialog.left + rcDialog.right) - (rcFrame.left + rcFrame.right)), 8);
        EXPECT_LE(std::abs((rcDialog.top + rcDialog.bottom) - (rcFrame.top + rcFrame.bottom)), 8);
    }
}

TEST_F(DialogTest, AboutButtonWrapsItsTextOntoTwoLines) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    Start();
    std::string shownText;
    pt::SetDialogHook([&](CDialog* pDlg) {
        for (const pt::DialogControl& c : pt::DialogControls(pDlg))
            if (c.nID == IDOK)
                shownText = c.shownText;
        pDlg->EndDialog(IDOK);
    });
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_APP_ABOUT));
    EXPECT_EQ(std::count(shownText.begin(), shownText.end(), '\n'), 1) << shownText;
    EXPECT_EQ(Flattened(shownText), "Shut up and let me play");
}

struct CloseWay {
    const char* name;
    void (*close)(CDialog* pDlg);
};

const CloseWay kCloseWays[] = {
    {"Enter", [](CDialog* pDlg) { pt::SendKey(pDlg, VK_RETURN); }},
    {"Esc", [](CDialog* pDlg) { pt::SendKey(pDlg, VK_ESCAPE); }},
    {"button",
     [](CDialog* pDlg) {
         CWnd* pButton = pDlg->GetDlgItem(IDOK);
         ASSERT_NE(pButton, nullptr);
         CRect rc;
         pButton->GetClientRect(&rc);
         pt::SendClick(pButton, rc.Width() / 2, rc.Height() / 2);
     }},
    {"close box", [](CDialog* pDlg) { pt::SendClose(pDlg); }},
};

TEST_F(DialogTest, EveryWayOfClosingEndsTheBoxAndReturnsFocusToTheView) {
    m_folder.WriteLevel(1, kOneOfEach, 3);
    m_folder.WriteLevel(2, kOneOfEach, 4);
    m_folder.WriteProgress(ProgressBytes(2, 2, 5));
    Start();
    Press(VK_LEFT);
    for (const ExpectedDialog& dialog : kDialogs)
        for (const CloseWay& way : kCloseWays) {
            SCOPED_TRACE(std::string(dialog.name) + " closed by " + way.name);
            bool bClosed = false;
            pt::SetDialogHook([&](CDialog* pDlg) {
                way.close(pDlg);
                // An ended dialog hides at once; its modal loop returns
                // when this hook does.
                bClosed = RunUntil([pDlg] { return !pDlg->IsWindowVisible(); }, 1000);
                if (!bClosed)
                    pDlg->EndDialog(IDCANCEL);
            });
            ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), dialog.nCommand));
            pt::ProcessEvents();

            EXPECT_TRUE(bClosed);
            EXPECT_EQ(CWnd::GetFocus(), &View());
            EXPECT_EQ(View().m_nLevel, 2);
            EXPECT_EQ(View().m_nMoves, 1);
            EXPECT_EQ(View().m_nScore, 5);
        }
}

TEST_F(DialogTest, SettleCycleFinishesBehindAnOpenAboutBox) {
    m_folder.WriteLevel(1, kLongSlide, 4);
    m_folder.WriteLevel(2, kOneOfEach, 7);
    Start();
    pt::SendKey(&View(), VK_RIGHT);

    bool bCycleRunningAtOpen = false;
    bool bAdvancedWhileOpen = false;
    int nLevelAtOpen = 0;
    pt::SetDialogHook([&](CDialog* pDlg) {
        bCycleRunningAtOpen = pt::IsTimerRunning(&View(), SETTLE_TIMER_ID);
        nLevelAtOpen = View().m_nLevel;
        bAdvancedWhileOpen = RunUntil([this] { return View().m_nLevel == 2; });
        pDlg->EndDialog(IDOK);
    });
    ASSERT_TRUE(pt::ChooseMenuItem(&Frame(), ID_APP_ABOUT));

    EXPECT_TRUE(bCycleRunningAtOpen);
    EXPECT_EQ(nLevelAtOpen, 1);
    EXPECT_TRUE(bAdvancedWhileOpen);
    EXPECT_EQ(View().m_nMaxLevel, 2);
    EXPECT_EQ(View().m_nScore, 1 - 4);
}

} // namespace
} // namespace shelltest
