// CWnd: what every backend does alike when a window is made and when its
// object goes.
#include "platform/common/wnd_backend.h"

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // A window must not outlive its object; only the base's handlers run now.
    if (m_hWnd)
        DestroyWindow();
    platform::backend::ForgetObject(this);
}

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    CREATESTRUCT cs{};
    cs.lpCreateParams = pContext;
    platform::backend::PrepareCreateStruct(cs, nID);
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = LONG(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    if (m_hWnd || !PreCreateWindow(cs))
        return FALSE;
    return platform::backend::CreateWindowFor(this, cs);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    return TRUE;
}

void CWnd::PostNcDestroy() {}
