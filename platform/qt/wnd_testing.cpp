// Test hooks: input, close requests, menus and pictures of windows, driven
// through the same toolkit events the desktop sends.
#include "platform/qt/app_internal.h"
#include "platform/qt/key_map.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/wnd_handle.h"

#include "platform/testing.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace pq = platform::qt;

namespace platform::testing {
namespace {

// sendEvent delivers at once, so the widget's handlers have run on return. The button that caused
// the event is given as the left one, while buttons is the state after it.
void SendMouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
    const QPointF local(x, y);
    QMouseEvent e(type, local, w->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QMenuBar* MenuBarOf(CWnd* pFrame) {
    if (!pFrame || !platform::IsLive(pFrame->m_hWnd))
        return nullptr;
    // Gives null as well when the frame has no menu bar or the widget stored there is of another
    // type.
    return qobject_cast<QMenuBar*>(pFrame->m_hWnd->menuBar.data());
}

// Opens each pop-up of the frame's menu bar in turn, which brings its items up
// to date as opening it on screen does, and hands each command item to visit
// with its pop-up's title. Stops at the first item visit accepts; returns
// whether one was accepted.
template <class Visit> bool VisitMenuItems(CWnd* pFrame, Visit visit) {
    QMenuBar* pBar = MenuBarOf(pFrame);
    if (!pBar)
        return false;
    for (QAction* pTop : pBar->actions()) {
        QMenu* pMenu = pTop->menu();
        if (!pMenu)
            continue;
        // Must come before actions() is read, since the handlers of this signal may add, remove or
        // disable items.
        emit pMenu->aboutToShow();
        // Items that open a further menu are skipped and not entered, so commands in nested menus
        // are not visited.
        for (QAction* pItem : pMenu->actions())
            if (!pItem->isSeparator() && !pItem->menu() && visit(pTop->text(), pItem))
                return true;
    }
    return false;
}

} // namespace

void ProcessEvents(int nMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The test is at the end, so even 0 milliseconds gives one full pass.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents doesn't by itself carry out every deleteLater() request. Without this
        // line, widgets that DestroyHandle has given up could outlive the call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (clock.elapsed() < nMilliseconds);
}

void SendKey(CWnd* pWnd, UINT vk, const char* text, bool shift, bool autoRepeat, bool ctrl) {
    QWidget* w = pq::WidgetOf(pWnd);
    if (!w)
        return;
    // The modifiers are only flags on the two events; no separate key events are sent for Shift or
    // Ctrl.
    Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
    if (ctrl)
        mods |= Qt::ControlModifier;
    const QString typed = QString::fromUtf8(text ? text : "");
    QKeyEvent press(QEvent::KeyPress, pq::QtKeyOf(vk), mods, typed, autoRepeat);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, pq::QtKeyOf(vk), mods, typed, autoRepeat);
    QCoreApplication::sendEvent(w, &release);
}

void SendMouseButton(CWnd* pWnd, int x, int y, bool press) {
    // WidgetOf returns the client widget, so x and y are client coordinates.
    if (QWidget* w = pq::WidgetOf(pWnd))
        SendMouse(w, press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, x, y,
                  press ? Qt::LeftButton : Qt::NoButton);
}

void SendMouseEvent(CWnd* pWnd, UINT message, int x, int y, UINT nFlags) {
    QWidget* w = pq::WidgetOf(pWnd);
    if (!w)
        return;
    // Collects the buttons that nFlags says are down; the cases below correct this for the button
    // that changes.
    Qt::MouseButtons held;
    if (nFlags & MK_LBUTTON)
        held |= Qt::LeftButton;
    if (nFlags & MK_RBUTTON)
        held |= Qt::RightButton;
    const QPointF local(x, y);
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    // Qt counts the changing button as down during a press and as up during a release, whatever
    // nFlags says. WM_LBUTTONDOWN with flags 0 is sent with the left button held; WM_LBUTTONUP
    // with MK_LBUTTON | MK_RBUTTON is sent with only the right one held. Messages not listed send
    // nothing.
    switch (message) {
    case WM_LBUTTONDOWN:
        send(QEvent::MouseButtonPress, Qt::LeftButton, held | Qt::LeftButton);
        break;
    case WM_LBUTTONUP:
        send(QEvent::MouseButtonRelease, Qt::LeftButton, held & ~Qt::MouseButtons(Qt::LeftButton));
        break;
    case WM_RBUTTONDOWN:
        send(QEvent::MouseButtonPress, Qt::RightButton, held | Qt::RightButton);
        break;
    case WM_RBUTTONUP:
        send(QEvent::MouseButtonRelease, Qt::RightButton,
             held & ~Qt::MouseButtons(Qt::RightButton));
        break;
    case WM_MOUSEMOVE:
        send(QEvent::MouseMove, Qt::NoButton, held);
        break;
    default:
        break;
    }
}

void SendClick(CWnd* pWnd, int x, int y, bool doubleClick) {
    // A handler may delete the widget between two events. The QPointer then turns null and the
    // remaining events are dropped.
    QPointer<QWidget> w = pq::WidgetOf(pWnd);
    if (!w)
        return;
    SendMouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    if (w)
        SendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    if (!doubleClick)
        return;
    // The desktop's order: the second press arrives as a double-click event.
    if (w)
        SendMouse(w, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton);
    if (w)
        SendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
}

void SendClose(CWnd* pWnd) {
    // Closes the enclosing top-level window, so for a child it is the whole window that gets the
    // close request.
    if (pWnd && platform::IsLive(pWnd->m_hWnd) && pWnd->m_hWnd->outer)
        pWnd->m_hWnd->outer->window()->close();
}

res::Image GrabWindow(CWnd* pWnd) {
    res::Image image;
    // Without a window the image comes back with no pixels.
    if (!pWnd || !platform::IsLive(pWnd->m_hWnd) || !pWnd->m_hWnd->outer)
        return image;
    // Renders the outer widget with what lies inside it, so an edge or menu bar is in the picture.
    // The size is in device pixels: 100 by 80 at a pixel ratio of 2 gives 200 by 160. The
    // conversion makes each pixel one 32-bit value, 0xAARRGGBB, which the copy below depends on.
    const QImage grabbed =
        pWnd->m_hWnd->outer->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.width = grabbed.width();
    image.height = grabbed.height();
    image.pixels.reserve(std::size_t(image.width) * std::size_t(image.height));
    // Rows are appended from the top without gaps, so pixel (x, y) ends up at index y * width + x.
    for (int y = 0; y < image.height; ++y) {
        const auto* pLine = reinterpret_cast<const std::uint32_t*>(grabbed.constScanLine(y));
        image.pixels.insert(image.pixels.end(), pLine, pLine + image.width);
    }
    return image;
}

std::vector<MenuEntry> MenuEntries(CWnd* pFrame) {
    std::vector<MenuEntry> entries;
    // The visitor accepts nothing, so the walk goes through all the pop-ups. Disabled items are
    // listed too, and an item without data gets ID 0.
    VisitMenuItems(pFrame, [&](const QString& popup, QAction* pItem) {
        entries.push_back(MenuEntry{popup.toStdString(), pItem->text().toStdString(),
                                    pItem->data().toUInt(), pItem->isEnabled()});
        return false;
    });
    return entries;
}

bool ChooseMenuItem(CWnd* pFrame, UINT nID) {
    return VisitMenuItems(pFrame, [nID](const QString&, QAction* pItem) {
        // A disabled match doesn't end the search, so a later enabled item with the same ID can
        // still be chosen.
        if (pItem->data().toUInt() != nID || !pItem->isEnabled())
            return false;
        // The command's handlers may change the menus; returning true right after ends the walk,
        // so no further item is looked at.
        pItem->trigger();
        return true;
    });
}

} // namespace platform::testing
