// Play Solution: the shortest solution on the board, move after move, with
// the game's settle animation and its chains; then the board as drawn. The
// playback can pause and step one move forward or back, and shows which
// moves lose from where it stands.
#include "editor/edit_view.h"

#include "tools/levels/moves.h"

#include <vector>

namespace {

// The direction of a move letter; false for anything else.
bool DirectionOf(char letter, rules::Direction& dir) {
    std::vector<rules::Direction> moves;
    std::size_t badIndex = 0;
    if (!levelkit::ParseMoves(std::string(1, letter), moves, badIndex) || moves.empty())
        return false;
    dir = moves.front();
    return true;
}

} // namespace

void CEditView::OnLevelPlaySolution() {
    if (!BeginPlaying())
        return;
    m_bPlayPaused = false;
    SlideAndRun(0);
    m_nPlayNext = 1;
    SetTimer(PLAY_TIMER_ID, PLAY_INTERVAL);
}

// There is nothing to play until a shortest solution is known.
void CEditView::OnUpdateLevelPlaySolution(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_answer.HasShortest());
}

// A paused playback goes on; otherwise a new one starts, paused at the
// start.
void CEditView::OnLevelPause() {
    if (!m_bPlaying) {
        if (BeginPlaying())
            HoldAt(0);
        return;
    }
    m_bPlayPaused = !m_bPlayPaused;
    if (!m_bPlayPaused)
        SetTimer(PLAY_TIMER_ID, PLAY_INTERVAL);
    Invalidate();
}

// A step ends any move under way at once, then shows the board after one
// more (or one fewer) move of the solution, at rest.
void CEditView::OnLevelStepForward() {
    if (!m_bPlaying && !BeginPlaying())
        return;
    const std::size_t nShown = m_bPlayAtRest ? m_nPlayNext + 1 : m_nPlayNext;
    HoldAt(std::min(nShown, m_strPlayMoves.size()));
}

void CEditView::OnLevelStepBack() {
    if (!m_bPlaying && !BeginPlaying())
        return;
    HoldAt(m_nPlayNext > 0 ? m_nPlayNext - 1 : 0);
}

bool CEditView::BeginPlaying() {
    if (!m_answer.HasShortest())
        return false;
    StopPlaying();
    m_strPlayMoves = m_answer.moves;
    m_nPlayNext = 0;
    m_nPlayWait = 0;
    m_bPlayEnding = false;
    m_bPlayAtRest = true; // the board as drawn
    m_bPlaying = true;
    Invalidate();
    return true;
}

// The board as drawn with the first nMoves moves of the solution played
// out, chains and all, and the playback paused there.
void CEditView::HoldAt(std::size_t nMoves) {
    KillTimer(PLAY_TIMER_ID);
    ShowDrawnBoard();
    for (std::size_t i = 0; i < nMoves; ++i) {
        rules::Direction dir;
        if (!DirectionOf(m_strPlayMoves[i], dir))
            break;
        m_board.Slide(dir);
        // The game's step lands each tile on its cell; a larger one could
        // step past it and back for ever.
        for (;;) {
            while (m_board.StepTiles(PLAY_STEP)) {
            }
            if (!m_board.ClearMatches() || m_board.IsCleared())
                break;
            m_board.Slide(dir);
        }
    }
    m_nPlayNext = nMoves;
    m_nPlayWait = 0;
    m_bPlayEnding = false;
    m_bPlayAtRest = true;
    m_bPlayPaused = true;
    Invalidate();
}

void CEditView::StopPlaying() {
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    m_bPlayPaused = false;
    KillTimer(PLAY_TIMER_ID);
    ShowDrawnBoard();
    Invalidate();
}

// Slides the board for move nMove of the solution; the tiles then travel.
void CEditView::SlideAndRun(int nMove) {
    rules::Direction dir;
    if (!DirectionOf(m_strPlayMoves[std::size_t(nMove)], dir))
        return;
    m_nPlayDirection = int(dir);
    m_bPlayAtRest = false;
    m_board.Slide(dir);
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
// last one and a longer wait, the drawn board comes back. A paused playback
// finishes the move under way and holds at rest.
void CEditView::PlayRestStep() {
    if (m_nPlayWait > 0) {
        if (m_bPlayPaused) {
            KillTimer(PLAY_TIMER_ID);
            return;
        }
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
            m_bPlayAtRest = true;
            m_nPlayWait = PLAY_END_TICKS;
            return;
        }
        m_board.Slide(rules::Direction(m_nPlayDirection));
        return;
    }
    m_bPlayAtRest = true;
    m_nPlayWait = m_nPlayNext >= m_strPlayMoves.size() ? PLAY_END_TICKS : PLAY_PAUSE_TICKS;
}
