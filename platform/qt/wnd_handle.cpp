// Window records: creation, destruction, lookup, geometry and message delivery.
#include "platform/qt/wnd_handle.h"

#include "platform/app.h"
#include "platform/common/app_backend.h"
#include "platform/common/wnd_backend.h"
#include "platform/qt/wnd_widget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMetaObject>

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace qt {
namespace {

std::unordered_map<const QWidget*, WndHandle*>& WidgetMap() {
    static std::unordered_map<const QWidget*, WndHandle*> map;
    return map;
}

void Link(QWidget* w, WndHandle* h) {
    if (!w)
        return;
    WidgetMap()[w] = h;
    if (auto* pBridge = dynamic_cast<WndBridge*>(w))
        pBridge->m_pHandle = h;
}

void Unlink(QWidget* w) {
    if (!w)
        return;
    WidgetMap().erase(w);
    if (auto* pBridge = dynamic_cast<WndBridge*>(w))
        pBridge->m_pHandle = nullptr;
}

// A child window's widgets: the client widget, inside a frame widget when
// the window has a border or a sunken edge.
void MakeChildWidgets(WndHandle* h, QWidget* pParentArea) {
    int nEdge = 0;
    QFrame::Shape shape = QFrame::NoFrame;
    QFrame::Shadow shadow = QFrame::Plain;
    if (h->dwExStyle & WS_EX_CLIENTEDGE) {
        nEdge = 2;
        shape = QFrame::Panel;
        shadow = QFrame::Sunken;
    } else if (h->dwStyle & WS_BORDER) {
        nEdge = 1;
        shape = QFrame::Box;
    }
    auto* pClient = new WndWidget<QWidget>();
    if (nEdge > 0) {
        auto* pFrame = new WndWidget<QFrame>(pParentArea);
        pFrame->setFrameStyle(shape | shadow);
        pFrame->setLineWidth(nEdge);
        pFrame->setMidLineWidth(0);
        pFrame->setFocusPolicy(Qt::NoFocus);
        pClient->setParent(pFrame);
        h->outer = pFrame;
    } else {
        pClient->setParent(pParentArea);
        h->outer = pClient;
    }
    h->client = pClient;
}

void PrepareClient(QWidget* pClient) {
    // The window paints its whole client area itself; the toolkit must not
    // fill it first.
    pClient->setAttribute(Qt::WA_OpaquePaintEvent);
    pClient->setAttribute(Qt::WA_NoSystemBackground);
    pClient->setAutoFillBackground(false);
    pClient->setFocusPolicy(Qt::StrongFocus);
}

void SendDestroy(WndHandle* h) {
    h->bDestroying = true;
    Dispatch(h, WM_DESTROY, 0, 0);
    const std::vector<WndHandle*> children = h->children;
    for (WndHandle* pChild : children) {
        if (IsLive(pChild) && !pChild->bDestroying)
            SendDestroy(pChild);
    }
}

std::vector<CWnd*>& Deferred() {
    static std::vector<CWnd*> deferred;
    return deferred;
}

void Free(WndHandle* h) {
    const std::vector<WndHandle*> children = h->children;
    for (WndHandle* pChild : children) {
        if (IsLive(pChild))
            Free(pChild);
    }
    Dispatch(h, WM_NCDESTROY, 0, 0);
    KillAllTimers(h);
    Unlink(h->outer);
    Unlink(h->client);
    if (h->pParent) {
        auto& siblings = h->pParent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
    }
    RemoveLive(h);
    CWnd* pWnd = h->pWnd;
    const bool bCreated = h->bCreated;
    pWnd->m_hWnd = nullptr;
    delete h;
    OnWindowGone(pWnd);
    if (bCreated) {
        WndHandle::CallPostNcDestroy(pWnd);
    } else {
        Deferred().push_back(pWnd);
        QMetaObject::invokeMethod(qApp, &RunDeferredPostNcDestroy, Qt::QueuedConnection);
    }
}

} // namespace

WndHandle* CreateHandle(CWnd* pWnd, WndHandle* pParent, const CREATESTRUCT& cs, QWidget* pOuter,
                        QWidget* pClient) {
    auto* h = new WndHandle;
    FillRecord(h, pWnd, pParent, cs);
    if (pOuter) {
        h->outer = pOuter;
        h->client = pClient ? pClient : pOuter;
    } else {
        QWidget* pParentArea = pParent ? pParent->client.data() : nullptr;
        MakeChildWidgets(h, pParentArea);
        PrepareClient(h->client);
    }
    Link(h->outer, h);
    Link(h->client, h);
    AddLive(h);
    return h;
}

BOOL FinishCreate(WndHandle* h, CREATESTRUCT& cs, const QRect& r) {
    // The window has its place before WM_CREATE; WM_SIZE follows it.
    if (h->outer->isWindow()) {
        h->outer->move(r.topLeft());
        h->outer->resize(r.size().expandedTo(QSize(0, 0)));
    } else {
        h->outer->setGeometry(QRect(r.topLeft(), r.size().expandedTo(QSize(0, 0))));
    }
    LayoutClient(h);
    if (Dispatch(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyHandle(h);
        return FALSE;
    }
    if (!IsLive(h))
        return FALSE;
    h->bCreated = true;
    NotifySize(h);
    if (IsLive(h) && (cs.style & WS_VISIBLE) && h->outer)
        h->outer->show();
    return IsLive(h) ? TRUE : FALSE;
}

void RunDeferredPostNcDestroy() {
    while (!Deferred().empty()) {
        CWnd* pWnd = Deferred().front();
        Deferred().erase(Deferred().begin());
        WndHandle::CallPostNcDestroy(pWnd);
    }
}

} // namespace qt

// No deferred call reaches the object any more, and the deliveries of
// messages to it that are still running leave it alone.
void backend::ForgetObject(CWnd* pWnd) {
    auto& d = qt::Deferred();
    d.erase(std::remove(d.begin(), d.end(), pWnd), d.end());
    ForgetDeliveriesTo(pWnd);
}

namespace qt {

void DestroyHandle(WndHandle* h) {
    if (!IsLive(h) || h->bDestroying)
        return;
    QPointer<QWidget> pOuter = h->outer;
    // As on the desktop, the window disappears before its handlers run.
    if (pOuter)
        pOuter->hide();
    SendDestroy(h);
    if (IsLive(h))
        Free(h);
    // The widget may be inside one of its own event handlers right now.
    if (pOuter)
        pOuter->deleteLater();
}

LRESULT Dispatch(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return WndHandle::Call(pWnd, message, wParam, lParam);
}

LRESULT Dispatch(WndHandle* h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(h))
        return 0;
    return WndHandle::Call(h->pWnd, message, wParam, lParam);
}

WndHandle* HandleOfWidget(const QWidget* w) {
    auto it = WidgetMap().find(w);
    return it == WidgetMap().end() ? nullptr : it->second;
}

QWidget* WidgetOf(const CWnd* pWnd) {
    if (!pWnd || !IsLive(pWnd->m_hWnd))
        return nullptr;
    return pWnd->m_hWnd->client;
}

QSize ClientSize(const WndHandle* h) {
    if (!h->client)
        return QSize(0, 0);
    return h->client->size().expandedTo(QSize(0, 0));
}

static UINT SizeType(const WndHandle* h) {
    if (!h->outer || !h->outer->isWindow())
        return SIZE_RESTORED;
    const Qt::WindowStates state = h->outer->windowState();
    if (state & Qt::WindowMinimized)
        return SIZE_MINIMIZED;
    if (state & Qt::WindowMaximized)
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void NotifySize(WndHandle* h) {
    if (!IsLive(h) || h->bDestroying)
        return;
    const UINT nType = SizeType(h);
    // A minimised window has no client area to speak of.
    const QSize size = nType == SIZE_MINIMIZED ? QSize(0, 0) : ClientSize(h);
    // The size in device pixels counts: on a screen of another pixel ratio
    // the same logical size is news to whoever keeps a surface for it.
    const QWidget* pClient = h->client ? h->client.data() : h->outer.data();
    const qreal dRatio = pClient != nullptr ? pClient->devicePixelRatioF() : 1;
    if (h->bSizeSent && h->nLastSizeType == nType && h->lastSize == size && h->dLastRatio == dRatio)
        return;
    h->bSizeSent = true;
    h->nLastSizeType = nType;
    h->lastSize = size;
    h->dLastRatio = dRatio;
    Dispatch(h, WM_SIZE, nType, MAKELPARAM(WORD(size.width()), WORD(size.height())));
}

// A top-level window's smallest size, as its object answers WM_GETMINMAXINFO.
// The window's outer size is the widget's own here (the window manager draws
// its decorations outside), so the answer is the widget's minimum size.
void ApplyMinTrackSize(WndHandle* h) {
    if (!h->outer || !h->outer->isWindow() || h->bDestroying)
        return;
    MINMAXINFO mmi{};
    Dispatch(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (!IsLive(h) || !h->outer)
        return;
    const QSize size(std::max(0, int(mmi.ptMinTrackSize.x)),
                     std::max(0, int(mmi.ptMinTrackSize.y)));
    if (h->outer->minimumSize() != size)
        h->outer->setMinimumSize(size);
}

void LayoutClient(WndHandle* h) {
    if (!h->outer || !h->client || h->outer == h->client)
        return;
    QRect r = h->outer->contentsRect();
    if (auto* pFrame = qobject_cast<QFrame*>(h->outer.data()))
        r = pFrame->contentsRect();
    if (h->menuBar) {
        const int nMenuHeight = h->menuBar->hasHeightForWidth()
                                    ? h->menuBar->heightForWidth(r.width())
                                    : h->menuBar->sizeHint().height();
        h->menuBar->setGeometry(r.x(), r.y(), r.width(), nMenuHeight);
        r.setTop(r.top() + nMenuHeight);
    }
    if (r.height() < 0)
        r.setHeight(0);
    if (r.width() < 0)
        r.setWidth(0);
    h->client->setGeometry(r);
    // The menu bar's height may have changed with the width, and the
    // window's smallest size with it.
    if (h->menuBar)
        ApplyMinTrackSize(h);
}

void SetOuterGeometry(WndHandle* h, const QRect& r) {
    if (!h->outer)
        return;
    if (h->outer->isWindow()) {
        ApplyMinTrackSize(h);
        h->outer->move(r.topLeft());
        h->outer->resize(r.size());
    } else {
        h->outer->setGeometry(r);
    }
    LayoutClient(h);
    NotifySize(h);
}

} // namespace qt
} // namespace platform
