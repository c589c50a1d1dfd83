// Drawing on a context: solid fills, opaque text, copies of pixels, and the
// colours that go with them.
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_internal.h"

COLORREF CDC::SetBkColor(COLORREF crColor) {
    return m_hDC != nullptr ? ::SetBkColor(m_hDC->hDC, crColor) : CLR_INVALID;
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return m_hDC != nullptr ? ::SetTextColor(m_hDC->hDC, crColor) : CLR_INVALID;
}

// The framework fills through the background colour and leaves it set.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    if (m_hDC == nullptr)
        return;
    ::SetBkColor(m_hDC->hDC, clr);
    const RECT rc{x, y, x + cx, y + cy};
    ::ExtTextOutW(m_hDC->hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}

// nCount bytes of UTF-8.
BOOL CDC::TextOut(int x, int y, const char* lpszString, int nCount) {
    if (m_hDC == nullptr || lpszString == nullptr || nCount < 0)
        return FALSE;
    const std::wstring text =
        platform::win32::WideFromUtf8(std::string(lpszString, std::size_t(nCount)));
    return ::TextOutW(m_hDC->hDC, x, y, text.c_str(), int(text.size()));
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    if (m_hDC == nullptr || pSrcDC == nullptr || pSrcDC->GetSafeHdc() == nullptr)
        return FALSE;
    return ::BitBlt(m_hDC->hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc()->hDC, xSrc, ySrc,
                    dwRop);
}

COLORREF CDC::GetPixel(int x, int y) const {
    return m_hDC != nullptr ? ::GetPixel(m_hDC->hDC, x, y) : CLR_INVALID;
}
