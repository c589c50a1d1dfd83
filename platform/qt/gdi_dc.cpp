// Device contexts: creation, selection of bitmaps and fonts, colours and the
// context's measurements.
#include "platform/qt/qt_gdi.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace platform {

namespace {
QImage MonochromeDefaultImage() {
    static const QImage image = [] {
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::black);
        return one;
    }();
    return image;
}
} // namespace

DcHandle::DcHandle(Type t, int nDpi) : type(t), nDpiY(nDpi) {
    AdjustLiveGdiCount(+1);
    if (type == Type::Memory) {
        auto* hBitmap = new GdiHandle(GdiHandle::Type::Bitmap);
        hBitmap->image = MonochromeDefaultImage();
        hBitmap->bMonochrome = true;
        hBitmap->pSelectedInto = this;
        defaultBitmap.Attach(hBitmap);
        pBitmap = hBitmap;
    }
    auto* hFont = new GdiHandle(GdiHandle::Type::Font);
    hFont->font = qt::SystemFont();
    hFont->logFont = qt::SystemLogFont();
    hFont->nFontSelections = 1;
    defaultFont.Attach(hFont);
    pFont = hFont;
}

DcHandle::~DcHandle() {
    painter.reset();
    SelectOut(pBitmap);
    SelectOut(pFont);
    AdjustLiveGdiCount(-1);
}

namespace qt {
int ScreenDpiY() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QScreen* pScreen = QGuiApplication::primaryScreen())
            return qRound(pScreen->logicalDotsPerInchY());
    }
    return 96;
}

int ScaleOf(const QImage& image) {
    return std::max(1, qRound(image.devicePixelRatio()));
}

DcHandle* CreateWindowDc(QWidget* widget, bool forPainting) {
    if (widget == nullptr)
        return nullptr;
    auto* hDC = new DcHandle(DcHandle::Type::Window, widget->logicalDpiY());
    hDC->pWidget = widget;
    // A whole factor, so that a picture copied into a surface made for this
    // window is scaled without blending neighbouring pixels.
    hDC->nScale = std::max(1, qCeil(widget->devicePixelRatio() - 0.01));
    if (forPainting)
        hDC->painter = std::make_unique<QPainter>(widget);
    return hDC;
}

void DestroyWindowDc(DcHandle* hDC) {
    delete hDC;
}
} // namespace qt

// A context here is the record itself: selecting into it cannot fail.
bool backend::SelectIntoDc(DcHandle* /*hDC*/, GdiHandle* /*h*/) {
    return true;
}

} // namespace platform

using platform::DcHandle;
using platform::GdiHandle;

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC != nullptr)
        return FALSE;
    DcHandle* hRef = pDC != nullptr ? pDC->m_hDC : nullptr;
    int nDpi = hRef != nullptr ? hRef->nDpiY : platform::qt::ScreenDpiY();
    m_hDC = new DcHandle(DcHandle::Type::Memory, nDpi);
    m_hDC->nScale = hRef != nullptr ? hRef->nScale : 1;
    return TRUE;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    if (m_hDC == nullptr)
        return platform::qt::kClrInvalid;
    COLORREF crOld = m_hDC->crBk;
    m_hDC->crBk = crColor;
    return crOld;
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    if (m_hDC == nullptr)
        return platform::qt::kClrInvalid;
    COLORREF crOld = m_hDC->crText;
    m_hDC->crText = crColor;
    return crOld;
}

int CDC::GetDeviceCaps(int nIndex) const {
    if (m_hDC == nullptr)
        return 0;
    // Pixels are square on every screen this backend draws on.
    if (nIndex == LOGPIXELSY || nIndex == LOGPIXELSX)
        return m_hDC->nDpiY;
    return 0;
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (m_hDC == nullptr || m_hDC->pBitmap == nullptr)
        return platform::qt::kClrInvalid;
    const QImage& image = m_hDC->pBitmap->image;
    const int nScale = platform::qt::ScaleOf(image);
    if (x < 0 || y < 0 || x >= image.width() / nScale || y >= image.height() / nScale)
        return platform::qt::kClrInvalid;
    QRgb px = platform::qt::ReadablePixel(*m_hDC->pBitmap, image.pixel(x * nScale, y * nScale));
    return RGB(BYTE(qRed(px)), BYTE(qGreen(px)), BYTE(qBlue(px)));
}
