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
        hBitmap->size = QSize(1, 1);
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

qreal ScaleOf(const QImage& image) {
    return image.devicePixelRatio();
}

DcHandle* CreateWindowDc(QWidget* widget, bool forPainting) {
    if (widget == nullptr)
        return nullptr;
    auto* hDC = new DcHandle(DcHandle::Type::Window, widget->logicalDpiY());
    hDC->pWidget = widget;
    // The screen's own ratio: a surface made for this window then lands on
    // it pixel for pixel, texts drawn into it are as sharp as the screen
    // allows, and pictures are drawn for that very scale.
    hDC->dScale = widget->devicePixelRatioF();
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
    m_hDC->dScale = hRef != nullptr ? hRef->dScale : 1;
    return TRUE;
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
        return platform::kClrInvalid;
    const GdiHandle& bitmap = *m_hDC->pBitmap;
    if (x < 0 || y < 0 || x >= bitmap.size.width() || y >= bitmap.size.height())
        return platform::kClrInvalid;
    const qreal dScale = platform::qt::ScaleOf(bitmap.image);
    const int nX =
        int(std::min<long long>(platform::qt::DeviceEdge(x, dScale), bitmap.image.width() - 1));
    const int nY =
        int(std::min<long long>(platform::qt::DeviceEdge(y, dScale), bitmap.image.height() - 1));
    QRgb px = platform::qt::ReadablePixel(bitmap, bitmap.image.pixel(nX, nY));
    return RGB(BYTE(qRed(px)), BYTE(qGreen(px)), BYTE(qBlue(px)));
}
