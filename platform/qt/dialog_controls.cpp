// Static texts, icons and push buttons of dialog templates.
#include "platform/qt/dialog_controls.h"

#include "platform/qt/app_internal.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace platform::qt {
namespace {

// Turns the items of a dialog template into child widgets with window records, and reads them back
// for tests. The font comes first: DialogBaseUnits measures it, and CreateDialogControls uses the
// resulting units to place each item. A button's click goes through the dialog's record as
// WM_COMMAND, so the dialog's own handlers act on it. DialogControls later walks the same records
// and measures whether each text fits its widget.
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr UINT BN_CLICKED = 0;
constexpr int ICON_SIZE = 32;

// A control's window object lives as long as its window.
class CDialogControl : public CWnd {
protected:
    // CreateDialogControls makes these with new and keeps no pointer, so the object frees itself
    // here and must not be touched afterwards.
    void PostNcDestroy() override { delete this; }
};

// Round to nearest, as the window system's conversion does.
int MulDiv(int a, int b, int c) {
    // Half the divisor is added away from zero before the truncating division: 5 * 7 / 4 gives 37
    // / 4 = 9, and -5 gives -9. A zero divisor yields 0.
    return c == 0 ? 0 : (a * b + (a * b >= 0 ? c / 2 : -c / 2)) / c;
}

// A static's text without its '&' markers ("&&" stands for one '&').
QString WithoutPrefix(const std::string& text) {
    QString out;
    const QString in = QString::fromUtf8(text.c_str());
    for (int i = 0; i < in.size(); ++i) {
        // Skipping the marker and then copying what follows handles both cases: "E&xit" becomes
        // "Exit" and "A && B" becomes "A & B". A '&' at the very end has nothing to mark and is
        // kept.
        if (in[i] == '&' && i + 1 < in.size())
            ++i;
        out += in[i];
    }
    return out;
}

// Breaks a button's text into lines that fit its width, at blanks.
QString WrapText(const QString& text, const QFontMetrics& fm, int nWidth) {
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    QString result;
    QString line;
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        // Markers take no room on screen, so the width is measured without them while the line
        // itself keeps them for the button's mnemonic.
        QString shown = candidate;
        shown.remove('&');
        // A word that starts a line is taken even when it is wider than nWidth, so no empty line
        // is produced. If ten letters fit, "Save all files" becomes "Save all" and "files".
        if (!line.isEmpty() && fm.horizontalAdvance(shown) > nWidth) {
            result += (result.isEmpty() ? QString() : QString('\n')) + line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        result += (result.isEmpty() ? QString() : QString('\n')) + line;
    return result;
}

QWidget* MakeStatic(const res::DialogItem& item, QWidget* pParent) {
    auto* pLabel = new QLabel(pParent);
    pLabel->setTextFormat(Qt::PlainText);
    // The static's kind is a number in the low five bits, not a set of flags, so it is compared
    // whole after masking.
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        const UINT nIcon = item.textOrdinal >= 0 ? UINT(item.textOrdinal) : 0;
        pLabel->setPixmap(LoadIcon(nIcon).pixmap(ICON_SIZE, ICON_SIZE));
        return pLabel;
    }
    pLabel->setText(item.style & SS_NOPREFIX ? QString::fromUtf8(item.text.c_str())
                                             : WithoutPrefix(item.text));
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setWordWrap(true);
    return pLabel;
}

// Room kept free for the frame on each side of a button's text.
int ButtonMargin(const QPushButton* pButton) {
    return pButton->style()->pixelMetric(QStyle::PM_ButtonMargin) + 2;
}

QWidget* MakeButton(const res::DialogItem& item, QWidget* pParent, WndHandle* pDialog,
                    const QRect& rect) {
    auto* pButton = new QPushButton(pParent);
    QString text = QString::fromUtf8(item.text.c_str());
    if (item.style & BS_MULTILINE) {
        text =
            WrapText(text, QFontMetrics(pParent->font()), rect.width() - 2 * ButtonMargin(pButton));
    }
    pButton->setText(text);
    // With auto-default on, Enter presses the button that has the focus; the template's default
    // button serves when no button has it.
    pButton->setAutoDefault(true);
    pButton->setDefault((item.style & 0x0F) == BS_DEFPUSHBUTTON);
    const int nID = item.id;
    // The id goes in the low word and BN_CLICKED in the high word. The lambda holds pDialog as a
    // bare pointer, so the record must outlive the button's connection, which ends with the
    // button.
    QObject::connect(pButton, &QPushButton::clicked, pButton, [pDialog, nID] {
        Dispatch(pDialog, WM_COMMAND, WPARAM(MAKELPARAM(WORD(nID), BN_CLICKED)), 0);
    });
    return pButton;
}

} // namespace

// Position and size are each rounded on their own. With base units of 7 by 16, a size of 50 by 14
// becomes 88 by 28 pixels.
QRect DialogUnits::Map(const QRect& r) const {
    return QRect(MulDiv(r.x(), nBaseX, 4), MulDiv(r.y(), nBaseY, 8), MulDiv(r.width(), nBaseX, 4),
                 MulDiv(r.height(), nBaseY, 8));
}

QFont DialogFont(const res::DialogTemplate& tmpl) {
    QFont font;
    if (tmpl.pointSize > 0) {
        // The toolkit's font matching stands in for the desktop's font
        // substitution ("MS Shell Dlg" becomes the nearest sans-serif face).
        font = QFont(QString::fromUtf8(tmpl.typeface.c_str()), tmpl.pointSize);
        font.setStyleHint(QFont::SansSerif);
        if (tmpl.weight >= FW_BOLD)
            font.setBold(true);
        font.setItalic(tmpl.italic);
    }
    return font;
}

DialogUnits DialogBaseUnits(const QFont& font) {
    // The average width of the 52 letters, rounded, as the window system
    // measures a dialog font.
    const QFontMetrics fm(font);
    const int cx = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits units;
    // Dividing by 26 and then halving with one added rounds the average over 52 letters: an
    // advance of 360 gives 13, then 14 / 2 = 7. The floor of 1 keeps controls from collapsing to
    // nothing.
    units.nBaseX = std::max(1, (cx / 26 + 1) / 2);
    units.nBaseY = std::max(1, fm.height());
    return units;
}

// The dialog's font must already be set on its widget, because MakeButton wraps text with the
// parent's font.
void CreateDialogControls(WndHandle* pDialog, const res::DialogTemplate& tmpl,
                          const DialogUnits& units) {
    QWidget* pParent = pDialog->client;
    for (const res::DialogItem& item : tmpl.items) {
        QRect rect = units.Map(QRect(item.x, item.y, item.cx, item.cy));
        QWidget* pWidget = nullptr;
        if (item.windowClass == "STATIC") {
            pWidget = MakeStatic(item, pParent);
            // An icon static takes the size of its icon.
            if ((item.style & SS_TYPEMASK) == SS_ICON)
                rect.setSize(QSize(ICON_SIZE, ICON_SIZE));
        } else if (item.windowClass == "BUTTON") {
            pWidget = MakeButton(item, pParent, pDialog, rect);
        } else {
            continue; // no other control kind is used
        }
        pWidget->setGeometry(rect);
        pWidget->setVisible((item.style & WS_VISIBLE) != 0);
        pWidget->setEnabled((item.style & WS_DISABLED) == 0);
        CREATESTRUCT cs{};
        cs.hMenu = UINT(item.id);
        cs.style = LONG(item.style);
        cs.dwExStyle = item.exStyle;
        // These pointers lead into the template's item and are valid only while tmpl lives.
        cs.lpszName = item.text.c_str();
        cs.lpszClass = item.windowClass.c_str();
        WndHandle* h = CreateHandle(new CDialogControl, pDialog, cs, pWidget, pWidget);
        h->bCreated = true;
    }
}

} // namespace platform::qt

namespace platform::testing {
namespace {

// Whether text, laid out as the control lays it out, stays inside its size
// less nMargin on the left and right.
bool TextFits(const QString& text, const QFont& font, const QSize& size, int nMargin, int flags) {
    const int nWidth = size.width() - 2 * nMargin;
    // The rectangle is made very tall so that wrapped text can show its full height, which is then
    // compared with the control's.
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, nWidth, 1 << 16),
                                                       flags | Qt::AlignLeft | Qt::AlignTop, text);
    return need.width() <= nWidth && need.height() <= size.height();
}

} // namespace

std::vector<DialogControl> DialogControls(const CWnd* pDialog) {
    std::vector<DialogControl> controls;
    if (!pDialog || !platform::IsLive(pDialog->m_hWnd))
        return controls;
    for (const WndHandle* h : pDialog->m_hWnd->children) {
        DialogControl c;
        c.nID = int(h->nID);
        c.dwStyle = h->dwStyle;
        c.text = h->text;
        const QWidget* w = h->outer;
        if (w) {
            const QRect g = w->geometry();
            // The right and bottom edges are computed from the size because QRect::right() is one
            // less: left 10 and width 50 give 60, not 59.
            c.rect = CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
            // Asked relative to the parent, this gives the control's own state even while the
            // dialog is not shown.
            c.bVisible = w->isVisibleTo(w->parentWidget());
        }
        if (auto* pButton = qobject_cast<const QPushButton*>(w)) {
            c.windowClass = "BUTTON";
            c.shownText = pButton->text().toStdString();
            c.bDefault = pButton->isDefault();
            // The margin is the one MakeButton wrapped with, and the mnemonic flag keeps '&'
            // markers out of the measured width.
            c.bTextFits = TextFits(pButton->text(), pButton->font(), w->size(),
                                   qt::ButtonMargin(pButton), Qt::TextShowMnemonic);
        } else if (auto* pLabel = qobject_cast<const QLabel*>(w)) {
            c.windowClass = "STATIC";
            c.shownText = pLabel->text().toStdString();
            c.bHasPicture = !pLabel->pixmap().isNull();
            c.bTextFits = TextFits(pLabel->text(), pLabel->font(), w->size(), 0, Qt::TextWordWrap);
        }
        controls.push_back(c);
    }
    return controls;
}

} // namespace platform::testing
