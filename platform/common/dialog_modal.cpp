// What a modal dialog is on every backend: its template and owner, and the
// hook a test runs inside its modal loop.
#include "platform/common/app_backend.h"

#include "platform/testing.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {}

namespace platform {
testing::DialogHook& DialogTestHook() {
    static testing::DialogHook hook;
    return hook;
}
} // namespace platform

namespace platform::testing {
void SetDialogHook(DialogHook hook) {
    DialogTestHook() = std::move(hook);
}
} // namespace platform::testing
