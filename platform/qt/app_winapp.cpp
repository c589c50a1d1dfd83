// What the application object asks of the Qt backend: its event loop and
// its message boxes.
#include "platform/common/app_backend.h"
#include "platform/qt/app_internal.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QApplication>

namespace pq = platform::qt;

namespace platform::backend {

int ShowMessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    return pq::ShowMessageBox(nullptr, lpszText, lpszCaption, nType);
}

void RunMessageLoop(CWnd* /*pMainWnd*/) {
    pq::InstallCloseRequests();
    // The loop ends with the main window, not with the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::exec();
    pq::RemoveCloseRequests();
}

void EndMessageLoop() {
    QCoreApplication::exit(0);
}

void FinishDestroyedWindows() {
    pq::RunDeferredPostNcDestroy();
}

// The widgets of destroyed windows are deleted once their own event handlers
// have returned; with no loop left to do it, it is done here.
void FreeDestroyedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EndApplication() {}

} // namespace platform::backend

namespace platform::testing {
void RequestQuit() {
    platform::SetSessionEnding();
    QCoreApplication::quit();
}
} // namespace platform::testing
