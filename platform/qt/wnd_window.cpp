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
    if ((cs.style & WS_CHILD) && !platform::IsLive(pParent))
        return FALSE;
    platform::WndHandle* h = pq::CreateHandle(pWnd, pParent, cs);
    if (!pParent)
        h->outer->setWindowTitle(QString::fromUtf8(h->text.c_str()));
    return pq::FinishCreate(h, cs, QRect(cs.x, cs.y, cs.cx, cs.cy));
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
            if (platform::IsLive(hWnd) && !hWnd->bDestroying)
                pq::Dispatch(hWnd, message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return bQueued ? TRUE : FALSE;
}

CDC* CWnd::GetDC() {
    if (!platform::IsLive(m_hWnd) || !m_hWnd->client)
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

void platform::backend::DestroyRecord(WndHandle* h) {
    pq::DestroyHandle(h);
}
