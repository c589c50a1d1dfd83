// The clipboard, through the toolkit's.
#include "platform/testing.h"
#include "platform/wnd.h"

#include <QClipboard>
#include <QGuiApplication>

// Passes UTF-8 text to and from the toolkit's clipboard. Null text or a missing clipboard makes
// setting return FALSE with nothing changed, and reading without a clipboard gives an empty
// string.
BOOL CWnd::SetClipboardText(const char* lpszText) {
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (!lpszText || !pClipboard)
        return FALSE;
    pClipboard->setText(QString::fromUtf8(lpszText));
    return TRUE;
}

namespace platform::testing {
std::string ClipboardText() {
    const QClipboard* pClipboard = QGuiApplication::clipboard();
    return pClipboard ? pClipboard->text().toStdString() : std::string();
}
} // namespace platform::testing
