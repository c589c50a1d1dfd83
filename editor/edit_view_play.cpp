// Play Solution: the shortest solution on the board, move after move, with
// the game's settle animation and its chains; then the board as drawn.
#include "editor/edit_view.h"

#include "tools/levels/moves.h"

#include <vector>

void CEditView::OnLevelPlaySolution() {
    if (!m_bAnswerKnown || m_answer.outcome != levelkit::SearchOutcome::Solved)
        return;
    StopPlaying();
    m_strPlayMoves = m_answer.moves;
    m_nPlayNext = 0;
    m_nPlayWait = 0;
    m_bPlayEnding = false;
    m_bPlaying = true;
    SlideAndRun(0);
    m_nPlayNext = 1;
    SetTimer(PLAY_TIMER_ID, PLAY_INTERVAL);
    Invalidate();
}

void CEditView::StopPlaying() {
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    KillTimer(PLAY_TIMER_ID);
    ShowDrawnBoard();
    Invalidate();
}

// Slides the board for move nMove of the solution; the tiles then travel.
void CEditView::SlideAndRun(int nMove) {
    std::vector<rules::Direction> moves;
    std::size_t badIndex = 0;
    const std::string one(1, m_strPlayMoves[std::size_t(nMove)]);
    if (!levelkit::ParseMoves(one, moves, badIndex))
        return;
    m_nPlayDirection = int(moves.front());
    m_board.Slide(moves.front());
}

void CEditView::OnTimer(UINT_PTR /*nIDEvent*/) {
    if (!m_bPlaying) {
        KillTimer(PLAY_TIMER_ID);
        return;
    }
    if (!m_board.StepTiles(PLAY_STEP))
        PlayRestStep();
    Invalidate();
}

// At rest: a match clears blocks and slides again the same way, as in the
// game; a quiet board waits a little, then plays the next move; after the
// last one and a longer wait, the drawn board comes back.
void CEditView::PlayRestStep() {
    if (m_nPlayWait > 0) {
        if (--m_nPlayWait > 0)
            return;
        if (m_bPlayEnding || m_nPlayNext >= m_strPlayMoves.size()) {
            StopPlaying();
            return;
        }
        SlideAndRun(int(m_nPlayNext++));
        return;
    }
    if (m_board.ClearMatches()) {
        if (m_board.IsCleared()) {
            m_bPlayEnding = true;
            m_nPlayWait = PLAY_END_TICKS;
            return;
        }
        m_board.Slide(rules::Direction(m_nPlayDirection));
        return;
    }
    m_nPlayWait = m_nPlayNext >= m_strPlayMoves.size() ? PLAY_END_TICKS : PLAY_PAUSE_TICKS;
}
