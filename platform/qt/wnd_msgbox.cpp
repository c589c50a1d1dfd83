// Message boxes: a modal box with the window system's button sets and icons,
// or the test's answer when a test has installed one.
#include "platform/qt/app_internal.h"
#include "platform/qt/wnd_handle.h"

#include "platform/app.h"
#include "platform/common/app_backend.h"
#include "platform/testing.h"

#include <QMessageBox>
#include <QPushButton>

namespace pq = platform::qt;

namespace {

// A static inside a function is built on first use, so a handler can be installed at any point of
// start-up. While it is empty, real boxes are shown.
platform::testing::MessageBoxHandler& TestAnswer() {
    static platform::testing::MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(UINT nType) {
    // Masking leaves just the icon bits, so button flags in the same value don't disturb the
    // match.
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButton button;
    int nResult;
};

// The order counts: ShowMessageBox makes the first entry the default button and looks at the last
// one when no button was clicked. A list must therefore never be empty; unlisted types get a
// single OK.
std::vector<ButtonSet> ButtonsOf(UINT nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_YESNOCANCEL:
        return {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

} // namespace

namespace platform::qt {

int ShowMessageBox(QWidget* pOwner, const char* lpszText, const char* lpszCaption, UINT nType) {
    const char* text = lpszText ? lpszText : "";
    const char* caption = lpszCaption ? lpszCaption : AfxGetAppName();
    // Comes before the test's handler, so an installed handler isn't asked once the session is
    // ending.
    if (platform::SessionEnding())
        return platform::AnswerWithoutShowing(text, caption, nType);
    if (TestAnswer())
        return TestAnswer()(text, caption, nType);
    QMessageBox box(IconOf(nType), QString::fromUtf8(caption), QString::fromUtf8(text),
                    QMessageBox::NoButton, pOwner);
    const std::vector<ButtonSet> buttons = ButtonsOf(nType);
    for (const ButtonSet& b : buttons)
        box.addButton(b.button);
    box.setDefaultButton(buttons.front().button);
    // Runs a nested event loop, so other events are handled before this returns.
    box.exec();
    QAbstractButton* pClicked = box.clickedButton();
    // If no button matches, yes/no answers IDNO, the sets with Cancel answer IDCANCEL and a lone
    // OK answers IDOK.
    for (const ButtonSet& b : buttons) {
        if (pClicked && box.standardButton(pClicked) == b.button)
            return b.nResult;
    }
    // Closed without a button: the cancelling answer of the set.
    return buttons.back().nResult == IDNO ? IDNO : (buttons.size() > 1 ? IDCANCEL : IDOK);
}

} // namespace platform::qt

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    // The owner is the enclosing top-level widget, even when a child window asks. Without a live
    // window the box has no owner.
    QWidget* pOwner = platform::IsLive(m_hWnd) && m_hWnd->outer ? m_hWnd->outer->window() : nullptr;
    return pq::ShowMessageBox(pOwner, lpszText, lpszCaption, nType);
}

namespace platform::testing {
// Stays in force until replaced; an empty handler brings the real boxes back.
void SetMessageBoxHandler(MessageBoxHandler handler) {
    TestAnswer() = std::move(handler);
}
} // namespace platform::testing
