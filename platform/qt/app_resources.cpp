// Icons of the resources windows are built from, as the toolkit's icons.
#include "platform/qt/app_internal.h"
#include "platform/qt/qt_gdi.h"

#include "platform/app.h"

#include <QImage>
#include <QPixmap>

namespace platform::qt {

QIcon LoadIcon(UINT nID) {
    QIcon icon;
    for (const res::IconImage& entry : Resources().Icon(nID)) {
        const res::Image& img = entry.image;
        if (img.width <= 0 || img.height <= 0 ||
            img.pixels.size() != std::size_t(img.width) * std::size_t(img.height))
            continue;
        icon.addPixmap(QPixmap::fromImage(ToQImage(img, QImage::Format_ARGB32)));
    }
    return icon;
}

} // namespace platform::qt
