// CWnd on Qt: making the window, destroying it, the default processing,
// messages sent and posted, and the windows behind handles.
#include "platform/common/wnd_backend.h"
#include "platform/qt/qt_gdi.h"
#include "platform/qt/wnd_handle.h"

#include "platform/app.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

namespace pq = platform::qt;

void platform::backend::PrepareCreateStruct(CREATESTRUCT& cs, UINT nID) {
    cs.hMenu = nID;
}

BOOL platform::backend::CreateWindowFor(CWnd* pWnd, CREATESTRUCT& cs) {
    platform::WndHandle* pParent = cs.hwndParent;
    if ((cs.style & WS_CHILD) && !pq::IsLive(pParent))
        return FALSE;
    platform::WndHandle* h = pq::CreateHandle(pWnd, pParent, cs);
    if (!pParent)
        h->outer->setWindowTitle(QString::fromUtf8(h->text.c_str()));
    return pq::FinishCreate(h, cs, QRect(cs.x, cs.y, cs.cx, cs.cy));
}

BOOL CWnd::DestroyWindow() {
    if (!pq::IsLive(m_hWnd))
        return FALSE;
    pq::DestroyHandle(m_hWnd);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_ERASEBKGND: {
        // Fills the client area with the class's background, if it has one.
        CDC* pDC = platform::DcFromParam(wParam);
        if (!m_hWnd || !m_hWnd->bClassBackground || !pDC || !m_hWnd->client)
            return FALSE;
        const QColor c = m_hWnd->client->palette().color(QPalette::Base);
        const QSize size = pq::ClientSize(m_hWnd);
        pDC->FillSolidRect(0, 0, size.width(), size.height(),
                           RGB(BYTE(c.red()), BYTE(c.green()), BYTE(c.blue())));
        return TRUE;
    }
    default:
        return 0;
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!pq::IsLive(m_hWnd))
        return 0;
    return pq::Dispatch(this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return pq::PostToWindow(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

// The application object lives on the interface thread, so a call queued to
// it runs there; only there is it safe to ask whether the window still lives.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || !hWnd)
        return FALSE;
    const bool bQueued = QMetaObject::invokeMethod(
        pApp,
        [hWnd, message, wParam, lParam] {
            if (pq::IsLive(hWnd) && !hWnd->bDestroying)
                pq::Dispatch(hWnd, message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return bQueued ? TRUE : FALSE;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    return pq::IsLive(hWnd) ? hWnd->pWnd : nullptr;
}

CWnd* CWnd::GetParent() const {
    return pq::IsLive(m_hWnd) && m_hWnd->pParent ? m_hWnd->pParent->pWnd : nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    if (!pq::IsLive(m_hWnd))
        return nullptr;
    for (platform::WndHandle* pChild : m_hWnd->children) {
        if (int(pChild->nID) == nID)
            return pChild->pWnd;
    }
    return nullptr;
}

CDC* CWnd::GetDC() {
    if (!pq::IsLive(m_hWnd) || !m_hWnd->client)
        return nullptr;
    auto* pDC = new CDC;
    pDC->Attach(pq::CreateWindowDc(m_hWnd->client, false));
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC) {
    if (!pDC)
        return 0;
    pq::DestroyWindowDc(pDC->Detach());
    delete pDC;
    return 1;
}

namespace platform {
CDC* DcFromParam(WPARAM wParam) {
    return reinterpret_cast<CDC*>(wParam);
}
} // namespace platform
