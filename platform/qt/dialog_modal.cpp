// CDialog: a modal dialog made from a dialog template. Controls are created
// in template order (which is the tab order) at positions converted from
// dialog units with the dialog's font.
#include "platform/qt/app_internal.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/wnd_widget.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace pq = platform::qt;

namespace {

// The dialog's widget. Esc and the close box both come here and become
// IDCANCEL for the dialog's command handlers.
class CDialogWidget : public pq::WndWidget<QDialog> {
public:
    using WndWidget::WndWidget;
    void reject() override {
        if (m_pHandle)
            pq::Dispatch(m_pHandle, WM_COMMAND, IDCANCEL, 0);
    }
};

// A rectangle over the main window (or the screen) to centre the dialog on.
QRect CentreArea(CWnd* pOwner) {
    if (pOwner && pOwner->m_hWnd && pOwner->m_hWnd->outer)
        return QRect(pOwner->m_hWnd->outer->frameGeometry().topLeft(),
                     pOwner->m_hWnd->outer->size());
    if (QScreen* pScreen = QGuiApplication::primaryScreen())
        return pScreen->availableGeometry();
    return QRect(0, 0, 0, 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

int CDialog::DoModal() {
    if (m_hWnd)
        return -1;
    const std::optional<platform::res::DialogTemplate> tmpl =
        platform::Resources().Dialog(m_nIDTemplate);
    if (!tmpl)
        return -1;
    CWinApp* pApp = AfxGetApp();
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : (pApp ? pApp->m_pMainWnd : nullptr);
    const HWND hOwner = pOwner ? pOwner->m_hWnd : nullptr;

    // Not a child widget of the owner: the owner is disabled while the dialog
    // runs, and a disabled parent would disable the dialog too.
    auto* pWidget = new CDialogWidget();
    if (platform::IsLive(hOwner) && hOwner->outer && hOwner->outer->window()->windowHandle()) {
        pWidget->winId();
        pWidget->windowHandle()->setTransientParent(hOwner->outer->window()->windowHandle());
    }
    pWidget->setWindowTitle(QString::fromUtf8(tmpl->caption.c_str()));
    const QFont font = pq::DialogFont(*tmpl);
    pWidget->setFont(font);
    const pq::DialogUnits units = pq::DialogBaseUnits(font);
    const QSize size = units.Map(QRect(0, 0, tmpl->cx, tmpl->cy)).size();
    pWidget->setFixedSize(size);

    CREATESTRUCT cs{};
    cs.style = LONG(tmpl->style & ~DWORD(WS_VISIBLE));
    cs.dwExStyle = tmpl->exStyle;
    cs.lpszName = tmpl->caption.c_str();
    cs.cx = size.width();
    cs.cy = size.height();
    platform::WndHandle* h = pq::CreateHandle(this, nullptr, cs, pWidget, pWidget);
    h->bDialog = true;
    pq::CreateDialogControls(h, *tmpl, units);

    QRect where(QPoint(tmpl->x, tmpl->y), size);
    if ((tmpl->x == 0 && tmpl->y == 0) || (tmpl->style & DS_CENTER))
        where.moveCenter(CentreArea(pOwner).center());
    if (!pq::FinishCreate(h, cs, where))
        return -1;

    m_bEnded = false;
    m_nResult = IDCANCEL;
    OnInitDialog();

    // While the dialog runs its owner takes no input; timers keep ticking.
    const bool bOwnerWasEnabled = pOwner && pOwner->IsWindowEnabled();
    if (bOwnerWasEnabled)
        pOwner->EnableWindow(FALSE);
    if (!m_bEnded && m_hWnd) {
        if (platform::DialogTestHook())
            QTimer::singleShot(0, pWidget, [this] {
                if (platform::DialogTestHook() && m_hWnd && !m_bEnded)
                    platform::DialogTestHook()(this);
            });
        pWidget->exec();
    }
    if (platform::IsLive(hOwner) && bOwnerWasEnabled)
        pOwner->EnableWindow(TRUE);
    DestroyWindow();
    // The owner is active again; its WM_SETFOCUS puts the focus back.
    if (platform::IsLive(hOwner)) {
        hOwner->outer->activateWindow();
        pq::Dispatch(hOwner, WM_SETFOCUS, 0, 0);
    }
    return m_nResult;
}

void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    if (platform::IsLive(m_hWnd))
        if (auto* pDialog = qobject_cast<QDialog*>(m_hWnd->outer.data()))
            pDialog->done(nResult);
}
