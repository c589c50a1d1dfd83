// Drawing: the whole picture is rebuilt in an off-screen surface and copied
// to the window in one piece, as the game does.
#include "editor/edit_view.h"

#include "editor/answer_text.h"
#include "editor/edit_texts.h"
#include "editor/res/edit_resource.h"
#include "game/level_file.h"

namespace {
constexpr const char* kFaceName = "SansSerif";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrid = RGB(48, 48, 48);
constexpr COLORREF kInnerEdge = RGB(0, 64, 128);
constexpr COLORREF kArrow = RGB(0, 128, 255);
constexpr COLORREF kProblem = RGB(255, 200, 0);
} // namespace

void CEditView::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecreateSurface();
}

void CEditView::RecreateSurface() {
    CRect rc;
    GetClientRect(&rc);
    CDC* pWindowDC = GetDC();
    if (m_dcMem.GetSafeHdc() != nullptr) {
        m_dcMem.DeleteDC();
        m_bmpMem.DeleteObject();
    }
    m_dcMem.CreateCompatibleDC(pWindowDC);
    m_bmpMem.CreateCompatibleBitmap(pWindowDC, rc.Width(), rc.Height());
    m_dcMem.SelectObject(&m_bmpMem);
    ReleaseDC(pWindowDC);
}

void CEditView::OnPaint() {
    CPaintDC dc(this);
    ++m_nPaints;
    if (m_dcMem.GetSafeHdc() == nullptr)
        RecreateSurface();
    CRect rc;
    GetClientRect(&rc);
    m_dcMem.FillSolidRect(rc, kBlack);
    DrawGrid();
    m_board.DrawTiles(&m_dcMem);
    if (!m_bPlaying)
        DrawCursor();
    DrawPalette();
    DrawAnswer();
    dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &m_dcMem, 0, 0, SRCCOPY);
}

BOOL CEditView::OnEraseBkgnd(CDC* /*pDC*/) {
    return FALSE;
}

void CEditView::DrawFrame(const CRect& rc, int nWidth, COLORREF clr) {
    m_dcMem.FillSolidRect(rc.left, rc.top, rc.Width(), nWidth, clr);
    m_dcMem.FillSolidRect(rc.left, rc.bottom - nWidth, rc.Width(), nWidth, clr);
    m_dcMem.FillSolidRect(rc.left, rc.top, nWidth, rc.Height(), clr);
    m_dcMem.FillSolidRect(rc.right - nWidth, rc.top, nWidth, rc.Height(), clr);
}

// Faint cell edges show where the empty cells are, and a blue line the edge
// of the inner area; the tiles cover both.
void CEditView::DrawGrid() {
    const int size = BOARD_SIZE * TILE_SIZE;
    for (int i = 0; i <= BOARD_SIZE; ++i) {
        const int at = std::min(i * TILE_SIZE, size - 1);
        m_dcMem.FillSolidRect(at, 0, 1, size, kGrid);
        m_dcMem.FillSolidRect(0, at, size, 1, kGrid);
    }
    DrawFrame(CRect(INNER_FIRST * TILE_SIZE - 1, INNER_FIRST * TILE_SIZE - 1,
                    (INNER_LAST + 1) * TILE_SIZE + 1, (INNER_LAST + 1) * TILE_SIZE + 1),
              1, kInnerEdge);
}

void CEditView::DrawCursor() {
    const int x = m_nCursorCol * TILE_SIZE;
    const int y = m_nCursorRow * TILE_SIZE;
    DrawFrame(CRect(x, y, x + TILE_SIZE, y + TILE_SIZE), 2, kWhite);
}

// The six codes with their keys under them; the chosen one framed.
void CEditView::DrawPalette() {
    CFont font;
    font.CreatePointFont(90, kFaceName, &m_dcMem);
    CFont* pDefaultFont = m_dcMem.SelectObject(&font);
    m_dcMem.SetTextColor(kWhite);
    for (int i = 0; i < 6; ++i) {
        const int x = PANEL_LEFT + i * PALETTE_PITCH;
        BITMAP bm{};
        if (m_bmpKinds[i].GetBitmap(&bm) != 0) {
            CDC dcImage;
            dcImage.CreateCompatibleDC(&m_dcMem);
            CBitmap* pOld = dcImage.SelectObject(&m_bmpKinds[i]);
            m_dcMem.BitBlt(x, PALETTE_TOP, TILE_SIZE, TILE_SIZE, &dcImage, 0, 0, SRCCOPY);
            if (pOld != nullptr)
                dcImage.SelectObject(pOld);
            dcImage.DeleteDC();
        } else {
            DrawFrame(CRect(x, PALETTE_TOP, x + TILE_SIZE, PALETTE_TOP + TILE_SIZE), 1, kGrid);
        }
        if (s_paletteKinds[i] == m_nChosenKind)
            DrawFrame(CRect(x - 4, PALETTE_TOP - 4, x + TILE_SIZE + 4, PALETTE_TOP + TILE_SIZE + 4),
                      2, kWhite);
        const char code[2] = {levelfile::CodeOfKind(s_paletteKinds[i]), '\0'};
        // Filling a rectangle sets the text background too.
        m_dcMem.SetBkColor(kBlack);
        m_dcMem.TextOut(x + 12, PALETTE_TOP + TILE_SIZE + 6, code, 1);
    }
    if (pDefaultFont != nullptr)
        m_dcMem.SelectObject(pDefaultFont);
    font.DeleteObject();
}

// The headline and its lines, the moves as arrows, then the problems.
void CEditView::DrawAnswer() {
    CFont font;
    font.CreatePointFont(100, kFaceName, &m_dcMem);
    CFont* pDefaultFont = m_dcMem.SelectObject(&font);
    m_dcMem.SetBkColor(kBlack);
    m_dcMem.SetTextColor(kWhite);

    std::vector<std::string> lines;
    if (m_bPlaying)
        lines.push_back(LoadText(IDS_ANSWER_PLAYING));
    else if (!m_bAnswerKnown)
        lines.push_back(LoadText(IDS_ANSWER_SEARCHING));
    else
        lines = AnswerLines(m_answer);
    int y = ANSWER_TOP;
    for (const std::string& line : lines) {
        m_dcMem.TextOut(PANEL_LEFT, y, line);
        y += LINE_HEIGHT;
    }

    if (m_bAnswerKnown && !m_answer.moves.empty()) {
        y += 4;
        for (std::size_t i = 0; i < m_answer.moves.size(); ++i) {
            const int x = PANEL_LEFT + int(i % ARROWS_PER_ROW) * ARROW_PITCH;
            DrawArrow(x, y + int(i / ARROWS_PER_ROW) * ARROW_PITCH, m_answer.moves[i]);
        }
        y += int((m_answer.moves.size() + ARROWS_PER_ROW - 1) / ARROWS_PER_ROW) * ARROW_PITCH;
    }

    y += 8;
    m_dcMem.SetBkColor(kBlack); // the arrows' fills changed it
    m_dcMem.SetTextColor(kProblem);
    const int* pFilePar = m_doc.m_strPath.empty() ? nullptr : &m_doc.m_nPar;
    const levelkit::LevelAnalysis* pAnswer = m_bAnswerKnown ? &m_answer : nullptr;
    for (const std::string& problem : BoardProblems(m_doc.Position(), pFilePar, pAnswer)) {
        m_dcMem.TextOut(PANEL_LEFT, y, problem);
        y += LINE_HEIGHT;
    }
    if (pDefaultFont != nullptr)
        m_dcMem.SelectObject(pDefaultFont);
    font.DeleteObject();
}

// A solid triangle pointing the way of the move, drawn line by line: its
// base on the far edge of the square, its apex at the middle of the near
// edge.
void CEditView::DrawArrow(int x, int y, char move) {
    const int n = ARROW_SIZE;
    for (int i = 0; i < n; ++i) {
        // Row (or column) i of the triangle, counted from the apex.
        const int half = (i * (n / 2)) / (n - 1);
        const int from = n / 2 - half;
        const int length = 2 * half + 1;
        switch (move) {
        case 'L':
            m_dcMem.FillSolidRect(x + i, y + from, 1, length, kArrow);
            break;
        case 'R':
            m_dcMem.FillSolidRect(x + n - 1 - i, y + from, 1, length, kArrow);
            break;
        case 'U':
            m_dcMem.FillSolidRect(x + from, y + i, length, 1, kArrow);
            break;
        case 'D':
            m_dcMem.FillSolidRect(x + from, y + n - 1 - i, length, 1, kArrow);
            break;
        default:
            break;
        }
    }
}
