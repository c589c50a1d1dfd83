// The resources the windows are built from: strings, icons.
#include "platform/qt/app_internal.h"
#include "platform/qt/qt_gdi.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QImage>
#include <QPixmap>

namespace {
const platform::res::ResourceFile*& Override() {
    static const platform::res::ResourceFile* pResources = nullptr;
    return pResources;
}
} // namespace

namespace platform::qt {

const res::ResourceFile& Resources() {
    return Override() ? *Override() : res::ProgramResources();
}

std::string LoadString(UINT nID) {
    return Resources().String(nID).value_or(std::string());
}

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

namespace platform::testing {
void SetResources(const res::ResourceFile* pResources) {
    Override() = pResources;
}
} // namespace platform::testing
