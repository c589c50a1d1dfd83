// Drawing with the mouse and the keyboard, and the Edit commands.
#include "editor/edit_view.h"

#include "game/level_file.h"

#include <algorithm>

bool CEditView::CellAt(CPoint point, int& c, int& r) {
    if (point.x < 0 || point.y < 0)
        return false;
    c = point.x / TILE_SIZE;
    r = point.y / TILE_SIZE;
    return c < BOARD_SIZE && r < BOARD_SIZE;
}

int CEditView::PaletteIndexAt(CPoint point) {
    for (int i = 0; i < 6; ++i) {
        const CRect rc(PANEL_LEFT + i * PALETTE_PITCH, PALETTE_TOP,
                       PANEL_LEFT + i * PALETTE_PITCH + TILE_SIZE, PALETTE_TOP + TILE_SIZE);
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

// A press on the board starts a stroke, one step of the history however far
// the button is dragged; the cursor follows the mouse.
void CEditView::BeginDrag(CPoint point, int kind) {
    int c = 0;
    int r = 0;
    if (!CellAt(point, c, r))
        return;
    m_nDragKind = kind;
    m_nCursorCol = c;
    m_nCursorRow = r;
    m_doc.BeginStroke();
    if (m_doc.Paint(c, r, kind))
        BoardChanged();
    else
        Invalidate();
}

void CEditView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    SetFocus();
    if (m_bPlaying) {
        StopPlaying();
        return;
    }
    const int index = PaletteIndexAt(point);
    if (index >= 0) {
        m_nChosenKind = s_paletteKinds[index];
        Invalidate();
        return;
    }
    BeginDrag(point, m_nChosenKind);
}

void CEditView::OnRButtonDown(UINT /*nFlags*/, CPoint point) {
    SetFocus();
    if (m_bPlaying) {
        StopPlaying();
        return;
    }
    BeginDrag(point, TILE_EMPTY);
}

void CEditView::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    m_nDragKind = -1;
}

void CEditView::OnRButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    m_nDragKind = -1;
}

void CEditView::OnMouseMove(UINT nFlags, CPoint point) {
    int c = 0;
    int r = 0;
    if (m_nDragKind < 0 || !(nFlags & (MK_LBUTTON | MK_RBUTTON)) || !CellAt(point, c, r))
        return;
    m_nCursorCol = c;
    m_nCursorRow = r;
    if (m_doc.Paint(c, r, m_nDragKind))
        BoardChanged();
    else
        Invalidate();
}

// Each placement from the keyboard is a step of its own.
void CEditView::PlaceAtCursor(int kind) {
    m_doc.BeginStroke();
    if (m_doc.Paint(m_nCursorCol, m_nCursorRow, kind))
        BoardChanged();
}

void CEditView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (m_bPlaying) {
        StopPlaying();
        return;
    }
    switch (nChar) {
    case VK_LEFT:
        m_nCursorCol = std::max(0, m_nCursorCol - 1);
        break;
    case VK_RIGHT:
        m_nCursorCol = std::min(BOARD_SIZE - 1, m_nCursorCol + 1);
        break;
    case VK_UP:
        m_nCursorRow = std::max(0, m_nCursorRow - 1);
        break;
    case VK_DOWN:
        m_nCursorRow = std::min(BOARD_SIZE - 1, m_nCursorRow + 1);
        break;
    case VK_SPACE:
        PlaceAtCursor(m_nChosenKind);
        break;
    default: {
        // A letter with Ctrl or Alt is a shortcut, never a code: one the menu
        // does not know (Ctrl+C, say) must not place a block.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return;
        // Letters arrive as their capitals; the codes are lower case.
        const char code = char(nChar >= 'A' && nChar <= 'Z' ? nChar - 'A' + 'a' : nChar);
        const int kind = levelfile::KindOfCode(code);
        if (kind < 0)
            return;
        m_nChosenKind = kind;
        PlaceAtCursor(kind);
        break;
    }
    }
    Invalidate();
}

void CEditView::OnEditUndo() {
    if (m_doc.Undo())
        BoardChanged();
}

void CEditView::OnEditRedo() {
    if (m_doc.Redo())
        BoardChanged();
}

void CEditView::OnEditClearBoard() {
    if (m_doc.Clear())
        BoardChanged();
}

// The moves as the letters L, R, U and D, which `zunt-levels play` reads.
void CEditView::OnEditCopySolution() {
    if (m_answer.HasShortest())
        SetClipboardText(m_answer.moves.c_str());
}

void CEditView::Reshape(CLevelDoc::Reshaping how) {
    if (m_doc.Reshape(how))
        BoardChanged();
}
