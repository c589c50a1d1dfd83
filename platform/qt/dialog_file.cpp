// The toolkit's Open and Save As boxes.
#include "platform/common/app_backend.h"
#include "platform/qt/wnd_handle.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// "Text (*.txt)|*.txt|All (*.*)|*.*||" becomes "Text (*.txt);;All (*)": the
// toolkit shows the description and filters by the patterns inside it.
QString ToolkitFilter(const std::string& filter) {
    QStringList parts = QString::fromUtf8(filter.c_str()).split('|');
    QStringList entries;
    // Parts go in pairs of description and patterns. The closing "||" leaves an empty description,
    // which ends the list; a last part without a partner is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        // The toolkit's "*.*" would demand a dot in the name, so it becomes "*". Patterns are
        // separated by blanks there: "*.c;*.h" becomes "*.c *.h".
        patterns.replace("*.*", "*").replace(';', ' ');
        // Cutting at the first '(' drops the patterns already written in the description, so they
        // are not shown twice.
        entries << parts[i].section('(', 0, 0).trimmed() + " (" + patterns + ")";
    }
    return entries.join(";;");
}

} // namespace

// Returns an empty string when the user cancels. Without a live parent window the box has no
// owner.
std::string platform::backend::AskFileName(bool bOpen, const std::string& fileName,
                                           const std::string& filter, const std::string& /*defExt*/,
                                           DWORD dwFlags, CWnd* pParentWnd) {
    QWidget* pOwner = nullptr;
    if (pParentWnd && platform::IsLive(pParentWnd->m_hWnd) && pParentWnd->m_hWnd->outer)
        pOwner = pParentWnd->m_hWnd->outer->window();
    const QString start = QString::fromUtf8(fileName.c_str());
    const QString toolkitFilter = ToolkitFilter(filter);
    QFileDialog::Options options;
    if (!(dwFlags & OFN_OVERWRITEPROMPT))
        options |= QFileDialog::DontConfirmOverwrite;
    const QString path = bOpen
                             ? QFileDialog::getOpenFileName(pOwner, QString(), start, toolkitFilter)
                             : QFileDialog::getSaveFileName(pOwner, QString(), start, toolkitFilter,
                                                            nullptr, options);
    return path.toStdString();
}

// Only what follows the last dot of the file name counts, so "name." has no extension.
bool platform::backend::HasExtension(const std::string& path) {
    return !QFileInfo(QString::fromUtf8(path.c_str())).suffix().isEmpty();
}
