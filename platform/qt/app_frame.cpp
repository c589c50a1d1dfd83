// CFrameWnd: a top-level window with a title, an icon and a menu bar, whose
// AFX_IDW_PANE_FIRST child always fills the client area.
#include "platform/qt/app_internal.h"
#include "platform/qt/wnd_widget.h"

#include "platform/app.h"

namespace pq = platform::qt;

namespace {
// Where a frame opens when nobody places it.
constexpr int DEFAULT_FRAME_X = 100;
constexpr int DEFAULT_FRAME_Y = 100;
constexpr int DEFAULT_FRAME_WIDTH = 640;
constexpr int DEFAULT_FRAME_HEIGHT = 480;
} // namespace

void platform::backend::PrepareFrameStruct(CREATESTRUCT& cs, UINT nIDResource) {
    cs.hMenu = nIDResource;
    cs.x = DEFAULT_FRAME_X;
    cs.y = DEFAULT_FRAME_Y;
    cs.cx = DEFAULT_FRAME_WIDTH;
    cs.cy = DEFAULT_FRAME_HEIGHT;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    if (m_hWnd)
        return FALSE;
    std::string title;
    CREATESTRUCT cs{};
    if (!platform::PrepareFrame(*this, nIDResource, dwDefaultStyle, pParentWnd, pContext, title,
                                cs))
        return FALSE;

    auto* pOuter = new pq::WndWidget<QWidget>();
    auto* pClient = new pq::WndWidget<QWidget>(pOuter);
    // The frame never keeps the keyboard focus itself.
    pClient->setFocusPolicy(Qt::NoFocus);
    pOuter->setWindowTitle(QString::fromUtf8(title.c_str()));
    const QIcon icon = pq::LoadIcon(nIDResource);
    if (!icon.isNull())
        pOuter->setWindowIcon(icon);
    platform::WndHandle* h = pq::CreateHandle(this, nullptr, cs, pOuter, pClient);
    if (auto menu = platform::Resources().Menu(nIDResource))
        pq::BuildMenuBar(h, *menu);
    if (auto table = platform::Resources().Accelerators(nIDResource))
        h->accelerators = *table;
    // Visibility is the caller's business (ShowWindow), as for any frame.
    cs.style &= ~LONG(WS_VISIBLE);
    if (!pq::FinishCreate(h, cs, QRect(cs.x, cs.y, cs.cx, cs.cy)))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::RecalcLayout() {
    CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (!pPane || !pPane->m_hWnd)
        return;
    const QSize size = pq::ClientSize(m_hWnd);
    pq::SetOuterGeometry(pPane->m_hWnd, QRect(QPoint(0, 0), size));
}

LRESULT CFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A minimised frame keeps its pane as it was.
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED)
        RecalcLayout();
    return CWnd::DefWindowProc(message, wParam, lParam);
}
