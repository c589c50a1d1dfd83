// Fonts made from a point size, the font a fresh context holds, and the name
// the page's canvas knows them by.
#include "platform/web/web_gdi.h"

#include <cstring>

namespace platform::web {
namespace {
// The height the font mapper picks when a font asks for none.
constexpr int kDefaultPixelHeight = 16;

void CopyFaceName(LOGFONT& lf, const char* pszFace) {
    std::strncpy(lf.lfFaceName, pszFace, sizeof lf.lfFaceName - 1);
    lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
}

// The page's font matching stands in for the desktop's font mapper: the
// desktop's generic faces become the browser's sans-serif face, any other
// face is asked for by name with that face after it.
std::string CssFamily(const char* pszFace) {
    static const char* const kGeneric[] = {
        "", "SansSerif", "MS Shell Dlg", "MS Shell Dlg 2", "System", "MS Sans Serif"};
    for (const char* pszGeneric : kGeneric)
        if (std::strcmp(pszFace, pszGeneric) == 0)
            return "sans-serif";
    std::string family = "\"";
    for (const char* p = pszFace; *p; ++p)
        if (*p != '"' && *p != '\\')
            family += *p;
    return family + "\", sans-serif";
}
} // namespace

std::string CssFont(const GdiHandle& font) {
    std::string css = font.logFont.lfItalic ? "italic " : "";
    css += font.logFont.lfWeight >= FW_BOLD ? "bold " : "";
    css += std::to_string(font.nPixelHeight > 0 ? font.nPixelHeight : kDefaultPixelHeight) + "px ";
    return css + CssFamily(font.logFont.lfFaceName);
}

GdiHandle* NewSystemFont() {
    auto* h = new GdiHandle(GdiHandle::Type::Font);
    h->logFont.lfHeight = kDefaultPixelHeight;
    h->logFont.lfWeight = FW_BOLD;
    h->logFont.lfCharSet = DEFAULT_CHARSET;
    CopyFaceName(h->logFont, "System");
    h->nPixelHeight = kDefaultPixelHeight;
    return h;
}

} // namespace platform::web

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
    if (m_hObject != nullptr)
        return FALSE;
    const char* pszFace = lpszFaceName != nullptr ? lpszFaceName : "";
    const int nDpi = pDC != nullptr && pDC->GetSafeHdc() != nullptr ? pDC->GetDeviceCaps(LOGPIXELSY)
                                                                    : platform::web::kDpi;
    // Tenths of a point at 72 points an inch; negative: the height of the
    // characters without internal leading, which is the canvas's pixel size.
    auto* h = new platform::GdiHandle(platform::GdiHandle::Type::Font);
    h->logFont.lfHeight = -(nDpi * nPointSize / 720);
    h->logFont.lfWeight = FW_NORMAL;
    h->logFont.lfCharSet = DEFAULT_CHARSET;
    platform::web::CopyFaceName(h->logFont, pszFace);
    h->nPixelHeight = -h->logFont.lfHeight;
    Attach(h);
    return TRUE;
}
