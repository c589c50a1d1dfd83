// Drawing: the whole picture is rebuilt in an off-screen surface the size of
// the client area and copied to the window in one piece, so nothing flickers.
#include "view/game_view.h"

#include <cstdio>
#include <string>

namespace {
constexpr const char* kFaceName = "SansSerif";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

std::string Format(const char* pszFormat, int nValue) {
    char text[64];
    std::snprintf(text, sizeof text, pszFormat, nValue);
    return text;
}
} // namespace

void CGameView::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecreateSurface();
}

// The surface follows the client area, also when it is zero-sized (the frame
// minimised). The old context goes first so that its bitmap is no longer
// selected anywhere when it is deleted.
void CGameView::RecreateSurface() {
    CRect rc;
    GetClientRect(&rc);
    CDC* pWindowDC = GetDC();
    if (m_dcMem.GetSafeHdc() != nullptr) {
        m_dcMem.DeleteDC();
        m_bmpMem.DeleteObject();
    }
    m_dcMem.CreateCompatibleDC(pWindowDC);
    // Compatible with the window, not the memory context, whose own default
    // bitmap is monochrome.
    m_bmpMem.CreateCompatibleBitmap(pWindowDC, rc.Width(), rc.Height());
    m_dcMem.SelectObject(&m_bmpMem);
    ReleaseDC(pWindowDC);
}

void CGameView::OnPaint() {
    CPaintDC dc(this);
    if (m_dcMem.GetSafeHdc() == nullptr)
        RecreateSurface();
    CRect rc;
    GetClientRect(&rc);
    DrawPicture(rc);
    dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &m_dcMem, 0, 0, SRCCOPY);
}

// Texts first, then the board, then the buttons; nothing overlaps. The fonts
// live for this paint only and are deleted once the board is drawn.
void CGameView::DrawPicture(const CRect& rc) {
    m_dcMem.FillSolidRect(rc, kBlack);
    PaintFonts fonts;
    DrawTexts(fonts);
    m_board.DrawTiles(&m_dcMem);
    fonts.level.DeleteObject();
    fonts.counters.DeleteObject();
    fonts.won.DeleteObject();
    DrawButtons();
}

// Leaves the surface with its default font selected again, so that none of
// the paint's fonts is selected anywhere when it is deleted.
void CGameView::DrawTexts(PaintFonts& fonts) {
    fonts.level.CreatePointFont(140, kFaceName, &m_dcMem);
    CFont* pDefaultFont = m_dcMem.SelectObject(&fonts.level);
    m_dcMem.SetBkColor(kBlack);
    m_dcMem.SetTextColor(kWhite);
    m_dcMem.TextOut(375, 30, Format("Level %d", m_nLevel));

    fonts.counters.CreatePointFont(100, kFaceName, &m_dcMem);
    m_dcMem.SelectObject(&fonts.counters);
    m_dcMem.TextOut(375, 52, Format("(Par %d)", m_nPar));
    m_dcMem.TextOut(375, 80, Format("Moves: %d", m_nMoves));
    m_dcMem.TextOut(375, 100, Format("Score: %d", m_nScore));

    if (m_bWon) {
        fonts.won.CreatePointFont(90, kFaceName, &m_dcMem);
        m_dcMem.SelectObject(&fonts.won);
        m_dcMem.TextOut(330, 120, std::string("Congratulations! You won!"));
    }
    if (pDefaultFont != nullptr)
        m_dcMem.SelectObject(pDefaultFont);
}

void CGameView::DrawButtons() {
    DrawBitmap(&m_dcMem, m_bLeftPressed ? &m_bmpLeftPressed : &m_bmpLeft, m_rcLeft.left,
               m_rcLeft.top);
    DrawBitmap(&m_dcMem, m_bRightPressed ? &m_bmpRightPressed : &m_bmpRight, m_rcRight.left,
               m_rcRight.top);
    DrawBitmap(&m_dcMem, m_bUpPressed ? &m_bmpUpPressed : &m_bmpUp, m_rcUp.left, m_rcUp.top);
    DrawBitmap(&m_dcMem, m_bDownPressed ? &m_bmpDownPressed : &m_bmpDown, m_rcDown.left,
               m_rcDown.top);
    DrawBitmap(&m_dcMem, m_bRestartPressed ? &m_bmpRestartPressed : &m_bmpRestart, m_rcRestart.left,
               m_rcRestart.top);
}

// An image that was never loaded draws nothing.
void CGameView::DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y) {
    BITMAP bm{};
    if (pBitmap->GetBitmap(&bm) == 0)
        return;
    CDC dcImage;
    dcImage.CreateCompatibleDC(pDC);
    CBitmap* pOldBitmap = dcImage.SelectObject(pBitmap);
    pDC->BitBlt(x, y, bm.bmWidth, bm.bmHeight, &dcImage, 0, 0, SRCCOPY);
    if (pOldBitmap != nullptr)
        dcImage.SelectObject(pOldBitmap);
    dcImage.DeleteDC();
}

// The surface covers the whole client area on every paint; erasing first
// would only make it flicker.
BOOL CGameView::OnEraseBkgnd(CDC* /*pDC*/) {
    return FALSE;
}
