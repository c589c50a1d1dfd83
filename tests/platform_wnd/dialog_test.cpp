// Modal dialogs from templates: controls at converted positions, centring,
// the keys and buttons that end them, and the owner while they run.
#include "wnd_fixture.h"

#include <cstdlib>

using namespace wnd_test;
namespace pt = platform::testing;

namespace {

// The application object exists before the frame is made, so the frame
// becomes its main window.
class DialogTest : public FrameWndTest {
protected:
    // Runs the dialog; the action runs inside its modal loop.
    int Run(UINT nID, const std::function<void(CDialog*)>& action) {
        pt::SetDialogHook(action);
        CDialog dlg(nID);
        return dlg.DoModal();
    }
    CTestApp m_app;
};

CRect Centre(const CRect& r) {
    return CRect(r.left + r.Width() / 2, r.top + r.Height() / 2, 0, 0);
}

} // namespace

TEST_F(DialogTest, ControlsAreMadeInTemplateOrderAtPositionsInDialogUnits) {
    std::vector<pt::DialogControl> controls;
    CRect rcClient;
    Run(IDD_TEST_CENTRED, [&](CDialog* pDlg) {
        controls = pt::DialogControls(pDlg);
        pDlg->GetClientRect(&rcClient);
        pDlg->EndDialog(IDOK);
    });
    ASSERT_EQ(controls.size(), 5u);
    // Base units from the first control: 59 x 8 units at (39, 15).
    const pt::DialogControl& first = controls[0];
    const double bx = first.rect.Width() / 59.0 * 4; // pixels per 4 units across
    const double by = first.rect.Height() / 8.0 * 8; // pixels per 8 units down
    ASSERT_GT(bx, 3.0);
    ASSERT_GT(by, 8.0);
    struct Expected {
        int nID;
        const char* cls;
        int x, y, cx, cy;
        const char* shown;
    } expected[] = {
        {IDC_STATIC, "STATIC", 39, 15, 59, 8, "Fish && &Chips"}, // SS_NOPREFIX: as written
        {IDC_TEST_TEXT, "STATIC", 40, 26, 51, 8, "Prefixed & more"},
        {IDOK, "BUTTON", 40, 41, 50, 26, nullptr},
        {IDCANCEL, "BUTTON", 100, 41, 30, 14, "Cancel"},
        {IDC_STATIC, "STATIC", 7, 15, -1, -1, ""}, // an icon: its own 32 x 32
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const pt::DialogControl& c = controls[i];
        const Expected& e = expected[i];
        EXPECT_EQ(c.nID, e.nID) << i;
        EXPECT_EQ(c.windowClass, e.cls) << i;
        EXPECT_NEAR(c.rect.left, e.x * bx / 4, 1.0) << i;
        EXPECT_NEAR(c.rect.top, e.y * by / 8, 1.0) << i;
        if (e.cx >= 0) {
            EXPECT_NEAR(c.rect.Width(), e.cx * bx / 4, 1.0) << i;
            EXPECT_NEAR(c.rect.Height(), e.cy * by / 8, 1.0) << i;
        }
        if (e.shown) {
            EXPECT_EQ(c.shownText, e.shown) << i;
        }
        EXPECT_TRUE(c.bVisible) << i;
    }
    EXPECT_NEAR(rcClient.Width(), 133 * bx / 4, 1.0);
    EXPECT_NEAR(rcClient.Height(), 74 * by / 8, 1.0);
    // The multi-line default button wraps its text; the icon shows a picture.
    EXPECT_TRUE(controls[2].bDefault);
    EXPECT_FALSE(controls[3].bDefault);
    EXPECT_EQ(controls[2].text, "&Shut up and let me play");
    EXPECT_NE(controls[2].shownText.find('\n'), std::string::npos);
    EXPECT_EQ(controls[4].rect.Width(), 32);
    EXPECT_TRUE(controls[4].bHasPicture);
}

TEST_F(DialogTest, EndsWithTheAnswerOfEachWayOut) {
    struct Case {
        const char* way;
        std::function<void(CDialog*)> action;
        int nResult;
    } cases[] = {
        {"Enter", [](CDialog* p) { pt::SendKey(p, VK_RETURN, "\r"); }, IDOK},
        {"Esc", [](CDialog* p) { pt::SendKey(p, VK_ESCAPE, "\x1b"); }, IDCANCEL},
        {"close box", [](CDialog* p) { pt::SendClose(p); }, IDCANCEL},
        {"OK button", [](CDialog* p) { p->SendMessage(WM_COMMAND, IDOK); }, IDOK},
        {"Cancel button", [](CDialog* p) { p->SendMessage(WM_COMMAND, IDCANCEL); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(IDD_TEST_CENTRED, c.action), c.nResult) << c.way;
    }
}

TEST_F(DialogTest, IsCentredOverTheFrameOnlyWhenItsTemplateSaysZeroZero) {
    CRect rcFrame, rcCentred, rcPlaced;
    m_pFrame->GetWindowRect(&rcFrame);
    Run(IDD_TEST_CENTRED, [&](CDialog* p) {
        p->GetWindowRect(&rcCentred);
        p->EndDialog(IDOK);
    });
    Run(IDD_TEST_PLACED, [&](CDialog* p) {
        p->GetWindowRect(&rcPlaced);
        p->EndDialog(IDOK);
    });
    EXPECT_NEAR(Centre(rcCentred).left, Centre(rcFrame).left, 2);
    EXPECT_NEAR(Centre(rcCentred).top, Centre(rcFrame).top, 2);
    // Where a placed dialog goes is the window system's business (Windows
    // counts its place in dialog units from the owner's client area); it is
    // not centred.
    EXPECT_GT(std::abs(Centre(rcPlaced).left - Centre(rcFrame).left), 10);
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileItRunsAndHasTheFocusBackAfter) {
    BOOL bEnabledDuring = TRUE;
    Run(IDD_TEST_CENTRED, [&](CDialog* p) {
        bEnabledDuring = m_pFrame->IsWindowEnabled();
        p->EndDialog(IDOK);
    });
    EXPECT_FALSE(bEnabledDuring);
    EXPECT_TRUE(m_pFrame->IsWindowEnabled());
    pt::ProcessEvents(10);
    EXPECT_EQ(CWnd::GetFocus(), &m_pFrame->m_wndView);
}

TEST_F(DialogTest, AMissingTemplateGivesMinusOne) {
    bool bHookRan = false;
    EXPECT_EQ(Run(IDD_TEST_MISSING, [&](CDialog*) { bHookRan = true; }), -1);
    EXPECT_FALSE(bHookRan);
}
