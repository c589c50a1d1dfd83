// The settle cycle: every tick walks the tiles toward their cells; the first
// tick on which nothing moves resolves the board.
#include "view/game_view.h"

void CGameView::OnTimer(UINT_PTR /*nIDEvent*/) {
    StepTiles();
    if (!m_board.m_bMoving)
        RestStep();
    InvalidateRect(nullptr, TRUE);
    Default();
}

// Every tile travels, the empty ones too, so keys stay blocked until the
// unseen empty tiles have also arrived.
void CGameView::StepTiles() {
    m_board.StepTiles(SETTLE_STEP);
}

// A match pass that removes nothing ends the cycle. Otherwise a clear inner
// area advances the level (which resets the direction), and any direction
// left slides the board again for another round.
void CGameView::RestStep() {
    ClearArrowHighlights();
    KillTimer(SETTLE_TIMER_ID);
    if (!m_board.ClearMatches())
        return;
    if (m_board.IsCleared())
        AdvanceLevel();
    if (Slide(m_nLastDirection))
        SetTimer(SETTLE_TIMER_ID, SETTLE_INTERVAL);
}

void CGameView::ClearArrowHighlights() {
    m_bLeftPressed = false;
    m_bRightPressed = false;
    m_bUpPressed = false;
    m_bDownPressed = false;
}
