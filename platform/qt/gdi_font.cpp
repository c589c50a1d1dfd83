// Fonts made from a point size, and the font a fresh context holds.
#include "platform/qt/qt_gdi.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace platform::qt {

namespace {
// The height the font mapper picks when a font asks for none.
constexpr int kDefaultPixelHeight = 16;

// Fonts are made anew on every paint; handing out the same QFont for the
// same face and size keeps Qt's resolved font and its glyph cache warm.
QFont PixelFont(const char* pszFace, int nPixels) {
    static std::map<std::pair<std::string, int>, QFont> cache;
    auto key = std::make_pair(std::string(pszFace), nPixels);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QFont font(QString::fromUtf8(pszFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(nPixels);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return cache.emplace(key, font).first->second;
}

void CopyFaceName(LOGFONT& lf, const char* pszFace) {
    std::strncpy(lf.lfFaceName, pszFace, sizeof lf.lfFaceName - 1);
    lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
}
} // namespace

QFont SystemFont() {
    static const QFont font = [] {
        QFont f;
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(kDefaultPixelHeight);
        f.setWeight(QFont::Bold);
        return f;
    }();
    return font;
}

LOGFONT SystemLogFont() {
    LOGFONT lf{};
    lf.lfHeight = kDefaultPixelHeight;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    CopyFaceName(lf, "System");
    return lf;
}

} // namespace platform::qt

using platform::GdiHandle;

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
    if (m_hObject != nullptr)
        return FALSE;
    const char* pszFace = lpszFaceName != nullptr ? lpszFaceName : "";
    int nDpi = pDC != nullptr && pDC->GetSafeHdc() != nullptr ? pDC->GetDeviceCaps(LOGPIXELSY)
                                                              : platform::qt::ScreenDpiY();
    // Tenths of a point at 72 points an inch; negative: the height of the
    // characters without internal leading, which is Qt's pixel size.
    LOGFONT lf{};
    lf.lfHeight = -(nDpi * nPointSize / 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    platform::qt::CopyFaceName(lf, pszFace);

    int nPixels = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    auto* h = new GdiHandle(GdiHandle::Type::Font);
    h->font =
        platform::qt::PixelFont(pszFace, nPixels > 0 ? nPixels : platform::qt::kDefaultPixelHeight);
    h->logFont = lf;
    Attach(h);
    return TRUE;
}
