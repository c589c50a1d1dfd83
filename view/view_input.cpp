// Keys and clicks: arrows slide the board and count a move; N, P and R run
// the level commands; a click on a button is the press of its key.
#include "view/game_view.h"

namespace {
constexpr UINT kKeyNext = 'N';
constexpr UINT kKeyPrevious = 'P';
constexpr UINT kKeyRestart = 'R';
} // namespace

// Keys are refused while a tile moved in the last tick and while the game is
// won. A refused key is not passed on.
void CGameView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (!AcceptsInput())
        return;
    PressKey(nChar);
    Default();
}

bool CGameView::AcceptsInput() const {
    return !m_board.m_bMoving && !m_bWon;
}

void CGameView::PressKey(UINT nChar) {
    switch (nChar) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        MoveInDirection(int(nChar));
        break;
    case kKeyNext:
        OnLevelNext();
        break;
    case kKeyPrevious:
        OnLevelPrevious();
        break;
    case kKeyRestart:
        // A successful reload clears the highlight again before any paint.
        m_bRestartPressed = true;
        Restart();
        break;
    default:
        break;
    }
}

// The highlight and the first step show at the first tick's repaint.
void CGameView::MoveInDirection(int nDirection) {
    ++m_nMoves;
    *ArrowHighlight(nDirection) = true;
    Slide(nDirection);
    m_nLastDirection = nDirection;
    SetTimer(SETTLE_TIMER_ID, SETTLE_INTERVAL);
}

// Runs the board's slide for an arrow code; false for anything else.
bool CGameView::Slide(int nDirection) {
    switch (nDirection) {
    case VK_LEFT:
        m_board.SlideLeft();
        return true;
    case VK_RIGHT:
        m_board.SlideRight();
        return true;
    case VK_UP:
        m_board.SlideUp();
        return true;
    case VK_DOWN:
        m_board.SlideDown();
        return true;
    default:
        return false;
    }
}

// nDirection is one of the four arrow codes.
bool* CGameView::ArrowHighlight(int nDirection) {
    switch (nDirection) {
    case VK_LEFT:
        return &m_bLeftPressed;
    case VK_RIGHT:
        return &m_bRightPressed;
    case VK_UP:
        return &m_bUpPressed;
    default:
        return &m_bDownPressed;
    }
}

// A click takes the road of its key, guard included. The message is passed on
// once, whether or not a button was hit.
void CGameView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    const struct {
        const CRect& rc;
        UINT nKey;
    } buttons[] = {
        {m_rcLeft, VK_LEFT}, {m_rcRight, VK_RIGHT},      {m_rcDown, VK_DOWN},
        {m_rcUp, VK_UP},     {m_rcRestart, kKeyRestart},
    };
    for (const auto& button : buttons) {
        if (button.rc.PtInRect(point) && AcceptsInput())
            PressKey(button.nKey);
    }
    Default();
}

// The view does not capture the mouse: a release outside it is not seen, and
// an arrow highlight then lasts until the rest step.
void CGameView::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    ClearArrowHighlights();
    m_bRestartPressed = false;
    InvalidateRect(nullptr, TRUE);
    Default();
}
