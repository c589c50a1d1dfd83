// Drawing: the whole picture is rebuilt in an off-screen surface and copied
// to the window in one piece, as the game does.
#include "editor/edit_view.h"

#include "editor/answer_text.h"
#include "editor/edit_texts.h"
#include "editor/res/edit_resource.h"
#include "game/level_file.h"
#include "tools/levels/moves.h"

namespace {
constexpr const char* kFaceName = "SansSerif";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrid = RGB(48, 48, 48);
// The border ring: its empty cells filled, its tiles framed.
constexpr COLORREF kBorderFill = RGB(36, 28, 60);
constexpr COLORREF kBorderFrame = RGB(120, 90, 200);
constexpr int BORDER_FRAME = 2;
constexpr COLORREF kArrow = RGB(0, 128, 255);
constexpr COLORREF kProblem = RGB(255, 200, 0);
constexpr COLORREF kLoses = RGB(230, 40, 40);
constexpr COLORREF kNumber = RGB(160, 160, 160);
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
    DrawBorderTint();
    if (!m_bPlaying)
        DrawCursor();
    DrawPalette();
    DrawAnswer();
    DrawStatus();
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

namespace {
bool IsBorderCell(int c, int r) {
    return c < INNER_FIRST || r < INNER_FIRST || c > INNER_LAST || r > INNER_LAST;
}
} // namespace

// Faint cell edges show where the empty cells are, and the border ring is
// tinted; the tiles cover both.
void CEditView::DrawGrid() {
    const int size = BOARD_SIZE * TILE_SIZE;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            if (IsBorderCell(c, r))
                m_dcMem.FillSolidRect(c * TILE_SIZE, r * TILE_SIZE, TILE_SIZE, TILE_SIZE,
                                      kBorderFill);
    for (int i = 0; i <= BOARD_SIZE; ++i) {
        const int at = std::min(i * TILE_SIZE, size - 1);
        m_dcMem.FillSolidRect(at, 0, 1, size, kGrid);
        m_dcMem.FillSolidRect(0, at, size, 1, kGrid);
    }
}

// Every tile of the border ring gets a coloured frame, so the ring shows
// however it is filled: walls look the same inside and out.
void CEditView::DrawBorderTint() {
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            if (IsBorderCell(c, r) && m_board.Kind(c, r) != TILE_EMPTY)
                DrawFrame(
                    CRect(c * TILE_SIZE, r * TILE_SIZE, (c + 1) * TILE_SIZE, (r + 1) * TILE_SIZE),
                    BORDER_FRAME, kBorderFrame);
}

// The chosen code in words, under the board: what it is, its key, how many
// there are, and what it does.
void CEditView::DrawStatus() {
    CFont font;
    font.CreatePointFont(90, kFaceName, &m_dcMem);
    CFont* pDefaultFont = m_dcMem.SelectObject(&font);
    m_dcMem.SetBkColor(kBlack);
    m_dcMem.SetTextColor(kWhite);
    int count = 0;
    for (int c = 0; c < BOARD_SIZE; ++c)
        for (int r = 0; r < BOARD_SIZE; ++r)
            count += m_doc.Kind(c, r) == m_nChosenKind ? 1 : 0;
    m_dcMem.TextOut(4, STATUS_TOP, StatusText(m_nChosenKind, count));
    if (pDefaultFont != nullptr)
        m_dcMem.SelectObject(pDefaultFont);
    font.DeleteObject();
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
        m_dcMem.SetTextColor(kWhite);
        m_dcMem.TextOut(x + 12, PALETTE_TOP + TILE_SIZE + 6, code, 1);
        if (IsBlockKind(s_paletteKinds[i])) {
            int count = 0;
            for (int c = 0; c < BOARD_SIZE; ++c)
                for (int r = 0; r < BOARD_SIZE; ++r)
                    count += m_doc.Kind(c, r) == s_paletteKinds[i] ? 1 : 0;
            m_dcMem.SetTextColor(kNumber);
            m_dcMem.TextOut(x + 22, PALETTE_TOP + TILE_SIZE + 6, std::to_string(count));
        }
    }
    if (pDefaultFont != nullptr)
        m_dcMem.SelectObject(pDefaultFont);
    font.DeleteObject();
}

// The headline and its lines, what the first moves do (or, while playing,
// which moves lose from the board shown), the moves as numbered arrows, then
// the problems.
void CEditView::DrawAnswer() {
    CFont font;
    font.CreatePointFont(100, kFaceName, &m_dcMem);
    CFont* pDefaultFont = m_dcMem.SelectObject(&font);
    m_dcMem.SetBkColor(kBlack);
    m_dcMem.SetTextColor(kWhite);

    int y = ANSWER_TOP;
    const auto textLine = [&](const std::string& line) {
        m_dcMem.SetBkColor(kBlack); // an arrow's fill changes it
        m_dcMem.TextOut(PANEL_LEFT, y, line);
        y += LINE_HEIGHT;
    };
    if (m_bPlaying) {
        textLine(LoadText(m_bPlayPaused ? IDS_ANSWER_PAUSED : IDS_ANSWER_PLAYING));
        textLine(FormatText(IDS_ANSWER_PLAY_MOVE,
                            {std::to_string(m_nPlayNext), std::to_string(m_strPlayMoves.size())}));
        DrawLosingMoves(y);
    } else {
        for (const std::string& line : AnswerLines(m_answer))
            textLine(line);
        DrawFirstMoves(y);
    }
    DrawSolution(y);

    y += 8;
    m_dcMem.SetBkColor(kBlack);
    m_dcMem.SetTextColor(kProblem);
    const int* pFilePar = m_doc.m_strPath.empty() ? nullptr : &m_doc.m_nPar;
    for (const std::string& problem : BoardProblems(m_doc.Position(), pFilePar, &m_answer)) {
        m_dcMem.TextOut(PANEL_LEFT, y, problem);
        y += LINE_HEIGHT;
    }
    if (pDefaultFont != nullptr)
        m_dcMem.SelectObject(pDefaultFont);
    font.DeleteObject();
}

// Two moves a line, each an arrow and its verdict; only once the analysis
// is in and the level can be solved.
void CEditView::DrawFirstMoves(int& y) {
    if (!m_bAnswerKnown || m_answer.outcome != levelkit::SearchOutcome::Solved)
        return;
    m_dcMem.TextOut(PANEL_LEFT, y, LoadText(IDS_ANSWER_FIRST_MOVES));
    y += LINE_HEIGHT;
    for (int d = 0; d < 4; ++d) {
        const int x = PANEL_LEFT + (d % 2) * FIRST_MOVE_PITCH;
        const int top = y + (d / 2) * LINE_HEIGHT;
        const levelkit::FirstMove& move = m_answer.firstMoves[std::size_t(d)];
        const bool bLoses = move.verdict == levelkit::MoveVerdict::Loses;
        DrawArrow(x, top + 1, levelkit::LetterOf(levelkit::ALL_DIRECTIONS[d]),
                  bLoses ? kLoses : kArrow);
        m_dcMem.SetBkColor(kBlack);
        m_dcMem.TextOut(x + ARROW_PITCH, top, FirstMoveText(move));
    }
    y += 2 * LINE_HEIGHT;
}

// While playing: the moves that lose from the position on the board, or
// from the one the move under way leads to.
void CEditView::DrawLosingMoves(int& y) {
    if (m_nPlayNext >= m_answer.losingMoves.size()) {
        y += LINE_HEIGHT;
        return;
    }
    const std::uint8_t mask = m_answer.losingMoves[m_nPlayNext];
    const std::string label = LoadText(mask ? IDS_ANSWER_LOSING_HERE : IDS_ANSWER_NONE_LOSES);
    m_dcMem.TextOut(PANEL_LEFT, y, label);
    int x = PANEL_LEFT + FIRST_MOVE_PITCH;
    for (int d = 0; d < 4; ++d) {
        if (!(mask & (1u << d)))
            continue;
        DrawArrow(x, y + 1, levelkit::LetterOf(levelkit::ALL_DIRECTIONS[d]), kLoses);
        x += ARROW_PITCH;
    }
    y += LINE_HEIGHT;
}

// The moves as arrows in rows, each row headed by the number of its first
// move and cut in groups of five; while playing, the move under way (or the
// last one played) is framed.
void CEditView::DrawSolution(int& y) {
    const std::string& moves = m_bPlaying ? m_strPlayMoves : m_answer.moves;
    if (moves.empty())
        return;
    y += 4;
    CFont font;
    font.CreatePointFont(70, kFaceName, &m_dcMem);
    CFont* pOldFont = m_dcMem.SelectObject(&font);
    m_dcMem.SetTextColor(kNumber);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::size_t column = i % ARROWS_PER_ROW;
        const int top = y + int(i / ARROWS_PER_ROW) * ARROW_PITCH;
        if (column == 0) {
            m_dcMem.SetBkColor(kBlack);
            m_dcMem.TextOut(PANEL_LEFT, top + 2, std::to_string(i + 1));
        }
        const int x = ArrowX(column);
        if (m_bPlaying && m_nPlayNext > 0 && i == m_nPlayNext - 1)
            DrawFrame(CRect(x - 2, top - 2, x + ARROW_SIZE + 2, top + ARROW_SIZE + 2), 2, kWhite);
        DrawArrow(x, top, moves[i], kArrow);
    }
    y += int((moves.size() + ARROWS_PER_ROW - 1) / ARROWS_PER_ROW) * ARROW_PITCH;
    if (pOldFont != nullptr)
        m_dcMem.SelectObject(pOldFont);
    font.DeleteObject();
    m_dcMem.SetTextColor(kWhite);
}

// A solid triangle pointing the way of the move, drawn line by line: its
// base on the far edge of the square, its apex at the middle of the near
// edge.
void CEditView::DrawArrow(int x, int y, char move, COLORREF clr) {
    const int n = ARROW_SIZE;
    for (int i = 0; i < n; ++i) {
        // Row (or column) i of the triangle, counted from the apex.
        const int half = (i * (n / 2)) / (n - 1);
        const int from = n / 2 - half;
        const int length = 2 * half + 1;
        switch (move) {
        case 'L':
            m_dcMem.FillSolidRect(x + i, y + from, 1, length, clr);
            break;
        case 'R':
            m_dcMem.FillSolidRect(x + n - 1 - i, y + from, 1, length, clr);
            break;
        case 'U':
            m_dcMem.FillSolidRect(x + from, y + i, length, 1, clr);
            break;
        case 'D':
            m_dcMem.FillSolidRect(x + from, y + n - 1 - i, length, 1, clr);
            break;
        default:
            break;
        }
    }
}
