// CFileDialog: the toolkit's Open and Save As boxes, or a test's answer.
#include "platform/qt/wnd_handle.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

platform::testing::FileDialogHandler& TestAnswer() {
    static platform::testing::FileDialogHandler handler;
    return handler;
}

// "Text (*.txt)|*.txt|All (*.*)|*.*||" becomes "Text (*.txt);;All (*)": the
// toolkit shows the description and filters by the patterns inside it.
QString ToolkitFilter(const std::string& filter) {
    QStringList parts = QString::fromUtf8(filter.c_str()).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace("*.*", "*").replace(';', ' ');
        entries << parts[i].section('(', 0, 0).trimmed() + " (" + patterns + ")";
    }
    return entries.join(";;");
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""), m_dwFlags(dwFlags),
      m_strFilter(lpszFilter ? lpszFilter : ""), m_pParentWnd(pParentWnd) {}

int CFileDialog::DoModal() {
    std::string chosen;
    if (TestAnswer()) {
        chosen = TestAnswer()(m_bOpenFileDialog != FALSE, m_strFileName);
    } else {
        QWidget* pOwner = nullptr;
        if (m_pParentWnd && platform::qt::IsLive(m_pParentWnd->m_hWnd) &&
            m_pParentWnd->m_hWnd->outer)
            pOwner = m_pParentWnd->m_hWnd->outer->window();
        const QString start = QString::fromUtf8(m_strFileName.c_str());
        const QString filter = ToolkitFilter(m_strFilter);
        QFileDialog::Options options;
        if (!(m_dwFlags & OFN_OVERWRITEPROMPT))
            options |= QFileDialog::DontConfirmOverwrite;
        const QString path =
            m_bOpenFileDialog
                ? QFileDialog::getOpenFileName(pOwner, QString(), start, filter)
                : QFileDialog::getSaveFileName(pOwner, QString(), start, filter, nullptr, options);
        chosen = path.toStdString();
    }
    if (chosen.empty())
        return IDCANCEL;
    if (!m_strDefExt.empty() && QFileInfo(QString::fromUtf8(chosen.c_str())).suffix().isEmpty())
        chosen += "." + m_strDefExt;
    m_strPathName = chosen;
    return IDOK;
}

namespace platform::testing {
void SetFileDialogHandler(FileDialogHandler handler) {
    TestAnswer() = std::move(handler);
}
} // namespace platform::testing
