// The Qt side of drawing: what a bitmap, a font and a device context are in
// this backend. Internal to the Qt backend.
#pragma once

#include "platform/common/gdi_backend.h"
#include "platform/common/gdi_records.h"
#include "platform/gdi.h"
#include "platform/resfile/resfile.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <memory>

class QPainter;
class QWidget;

namespace platform {

// A bitmap or a font.
struct GdiHandle : GdiRecord {
    using GdiRecord::GdiRecord;

    // A bitmap: 32-bit RGB pixels. A bitmap made for a screen of device
    // pixel ratio r holds r by r pixels for each of its own, rounded (the
    // image's device pixel ratio says r); its size and coordinates are the
    // logical ones, size.
    QImage image;
    QSize size;
    // A picture of the program's resources (its id) as long as nothing is
    // drawn into it: copied onto a surface of another scale, it is the
    // picture as drawn for that scale, not its 1x pixels enlarged.
    UINT nPictureId = 0;

    // A font: the toolkit's font for its description.
    QFont font;
};

// A memory context draws into its selected bitmap; a painting window context
// draws onto its widget; a plain window context only serves as a reference.
struct DcHandle {
    enum class Type { Memory, Window };

    DcHandle(Type t, int nDpiY);
    ~DcHandle();
    DcHandle(const DcHandle&) = delete;
    DcHandle& operator=(const DcHandle&) = delete;

    Type type;
    int nDpiY;
    // Device pixels per logical pixel of the bitmaps made compatible with
    // this context: the window's device pixel ratio, which may be fractional.
    qreal dScale = 1;
    QWidget* pWidget = nullptr;
    std::unique_ptr<QPainter> painter; // a painting window context only

    // What a fresh context holds, owned by the context: a 1 by 1 monochrome
    // bitmap (memory contexts only) and the system font.
    CBitmap defaultBitmap;
    CFont defaultFont;
    GdiHandle* pBitmap = nullptr;
    GdiHandle* pFont = nullptr;

    COLORREF crBk = RGB(255, 255, 255);
    COLORREF crText = RGB(0, 0, 0);
};

namespace qt {
// A context on a widget. A painting context draws on the widget and may only
// be made inside the widget's paint event; the other kind is a reference for
// compatible contexts, bitmaps and fonts, and its drawing goes nowhere.
DcHandle* CreateWindowDc(QWidget* widget, bool forPainting);
// Ends painting and frees the context; null is ignored.
void DestroyWindowDc(DcHandle* hDC);
// The pixels of a bitmap as they would be drawn (null image when empty).
QImage ImageOf(const CBitmap& bitmap);

// Used inside the backend.
// A stored pixel as it reads back: black or white in a monochrome bitmap.
QRgb ReadablePixel(const GdiHandle& bitmap, QRgb px);
QImage ReadableImage(const GdiHandle& bitmap);
// A decoded picture as a QImage of the given format; its 0xAARRGGBB pixels
// are copied as they are.
QImage ToQImage(const res::Image& image, QImage::Format format);
QFont SystemFont();
LOGFONT SystemLogFont();
// Vertical pixels per inch of the screen, 96 when there is none.
int ScreenDpiY();
// Device pixels per logical pixel of a bitmap's image (1, 1.5, 2, ...).
qreal ScaleOf(const QImage& image);
// The device pixel where logical coordinate n falls at a scale: rounded, so
// that rectangles that meet in logical pixels meet in device pixels too.
long long DeviceEdge(long long n, qreal dScale);
// The program's picture id as drawn for a scale (see res::ScaledPictures),
// its device pixel ratio set to the scale; a null image when there is none.
const QImage& ProgramPicture(UINT id, qreal dScale);
} // namespace qt

} // namespace platform
