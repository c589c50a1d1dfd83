// The resources the windows are built from: strings, icons.
#include "platform/qt/app_internal.h"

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
        QImage image(img.width, img.height, QImage::Format_ARGB32);
        for (int y = 0; y < img.height; ++y) {
            auto* pLine = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = 0; x < img.width; ++x)
                pLine[x] = img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)];
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace platform::qt

namespace platform::testing {
void SetResources(const res::ResourceFile* pResources) {
    Override() = pResources;
}
} // namespace platform::testing
