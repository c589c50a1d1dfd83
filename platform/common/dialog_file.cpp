// CFileDialog: the system's Open and Save As boxes, or a test's answer.
#include "platform/common/app_backend.h"

#include "platform/testing.h"

namespace {
// Empty until a test sets a handler; while it is empty, DoModal shows the system's box.
platform::testing::FileDialogHandler& TestAnswer() {
    static platform::testing::FileDialogHandler handler;
    return handler;
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""), m_dwFlags(dwFlags),
      m_strFilter(lpszFilter ? lpszFilter : ""), m_pParentWnd(pParentWnd) {}

int CFileDialog::DoModal() {
    const bool bOpen = m_bOpenFileDialog != FALSE;
    std::string chosen = TestAnswer()
                             ? TestAnswer()(bOpen, m_strFileName)
                             : platform::backend::AskFileName(bOpen, m_strFileName, m_strFilter,
                                                              m_strDefExt, m_dwFlags, m_pParentWnd);
    // An empty path means cancelled, from a test's handler as well; m_strPathName then keeps its
    // earlier value.
    if (chosen.empty())
        return IDCANCEL;
    // With m_strDefExt "txt", a chosen "notes" becomes "notes.txt", while a name that already has
    // an extension is kept. This applies to Open as well as Save As.
    if (!m_strDefExt.empty() && !platform::backend::HasExtension(chosen))
        chosen += "." + m_strDefExt;
    m_strPathName = chosen;
    return IDOK;
}

namespace platform::testing {
void SetFileDialogHandler(FileDialogHandler handler) {
    // Setting an empty handler brings the system's box back.
    TestAnswer() = std::move(handler);
}
} // namespace platform::testing
