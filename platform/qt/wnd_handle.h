// The backend's record of one window: the widgets that show it, its styles,
// its timers and its place among its parent's children. Internal to the Qt
// backend.
#pragma once

#include "platform/common/wnd_records.h"
#include "platform/resfile/resfile.h"
#include "platform/wnd.h"

#include <QBasicTimer>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WndTimer {
    QBasicTimer timer;
    UINT nElapse = 0;
};

struct WndHandle {
    CWnd* pWnd = nullptr;
    WndHandle* pParent = nullptr;
    std::vector<WndHandle*> children;

    // The outermost widget (the edge frame of a window with a sunken edge, the
    // top-level widget of a frame) and the widget of the client area, which
    // paints, takes input and holds the child windows (a frame's area under
    // its menu). Equal for a window without an edge.
    QPointer<QWidget> outer;
    QPointer<QWidget> client;
    // A frame's menu bar, laid out above the client area.
    QPointer<QWidget> menuBar;
    // A frame's accelerator table: keys pressed in any of its windows that
    // become commands to it.
    std::vector<res::Accelerator> accelerators;

    UINT nClassStyle = 0;
    bool bClassBackground = false;
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT nID = 0;
    // The text as the window was given it (a control's text keeps its '&').
    std::string text;
    // A dialog turns a close request into IDCANCEL instead of WM_CLOSE.
    bool bDialog = false;

    std::map<UINT_PTR, WndTimer> timers;

    // The last size reported with WM_SIZE and the device pixel ratio it was
    // reported at, so that a size is reported once.
    bool bSizeSent = false;
    UINT nLastSizeType = 0;
    QSize lastSize;
    qreal dLastRatio = 1;

    // InvalidateRect calls so far, for tests: a request leaves no other trace
    // until the event loop paints.
    int nRepaintRequests = 0;

    bool bDestroying = false;
    // Set once WM_CREATE succeeded; a window whose creation failed has its
    // PostNcDestroy deferred, so that the caller's object stays valid until
    // control returns to the event loop.
    bool bCreated = false;

    // The way in for the backend to the window's own message state: delivers
    // a message to the object, Default() working on it while the object's
    // WindowProc runs. Sets *pbGone when the object was deleted meanwhile.
    static LRESULT Call(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam,
                        bool* pbGone = nullptr);
    static void CallPostNcDestroy(CWnd* pWnd);
};

namespace qt {

// Creates the record and its widgets; the record is owned by the window list
// until DestroyHandle. pOuter is used as it is when given (frames, dialogs),
// otherwise a child widget is made inside pParent's child area.
WndHandle* CreateHandle(CWnd* pWnd, WndHandle* pParent, const CREATESTRUCT& cs,
                        QWidget* pOuter = nullptr, QWidget* pClient = nullptr);
// Sizes the new window, sends WM_CREATE (-1 destroys the window again and
// fails), reports its size and shows it when cs asks for WS_VISIBLE.
BOOL FinishCreate(WndHandle* h, CREATESTRUCT& cs, const QRect& r);
// Runs the PostNcDestroy calls deferred by failed creations.
void RunDeferredPostNcDestroy();
// Sends WM_DESTROY to the window and then its children, frees the records
// children first and calls each object's PostNcDestroy.
void DestroyHandle(WndHandle* h);

// Delivers a message the way the window system does: the window's current
// message is set for Default() while its WindowProc runs.
LRESULT Dispatch(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT Dispatch(WndHandle* h, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the record is one of the windows that exist now.
// Queues a message for the window; false when it has no widget.
bool PostToWindow(WndHandle* h, UINT message, WPARAM wParam, LPARAM lParam);

// The window whose widget this is (outer or client), or null.
WndHandle* HandleOfWidget(const QWidget* w);

// The client rectangle's size: the client widget's size.
QSize ClientSize(const WndHandle* h);
// Reports the client size with WM_SIZE when it or the size type changed.
void NotifySize(WndHandle* h);
// Fits the client widget (and a frame's menu bar) into the outer widget.
void LayoutClient(WndHandle* h);
// Asks a top-level window for its smallest size (WM_GETMINMAXINFO) and keeps
// the widget from being made smaller.
void ApplyMinTrackSize(WndHandle* h);
// Places the window's outer widget at r (in its parent's client coordinates,
// or the screen for a top-level window), lays out its client widget, and
// reports a new size.
void SetOuterGeometry(WndHandle* h, const QRect& r);

// Timer events of a window's widget.
bool HandleTimerEvent(WndHandle* h, int qtTimerId);
void KillAllTimers(WndHandle* h);

} // namespace qt
} // namespace platform
