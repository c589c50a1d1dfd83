// The editor's one window inside its frame: the board drawn with the game's
// pictures, the palette of the six codes and the answer panel. It turns
// clicks, drags and keys into changes of the level, asks the search worker
// about every new board, plays the shortest solution back with the game's
// settle animation, and runs the file commands.
#pragma once

#include "editor/level_doc.h"
#include "editor/search_worker.h"
#include "game/board.h"
#include "platform/gdi.h"
#include "platform/wnd.h"

#include <cstddef>
#include <string>
#include <vector>

// The worker knows more; wParam is its generation, lParam a
// CSearchWorker::News.
constexpr UINT WM_SEARCH_NEWS = WM_APP + 1;
// The playback of a solution: the game's timer, step and interval.
constexpr UINT_PTR PLAY_TIMER_ID = 1;
constexpr UINT PLAY_INTERVAL = 20;
constexpr int PLAY_STEP = 16;
// Ticks of stillness between two moves of the playback, and after the last
// one before the board is put back as drawn.
constexpr int PLAY_PAUSE_TICKS = 10;
constexpr int PLAY_END_TICKS = 25;
// Positions the search may store before it gives up.
constexpr std::size_t EDITOR_BUDGET = 1000000;

// Where things are, in client coordinates.
constexpr int PANEL_LEFT = 336;
constexpr int PALETTE_TOP = 8;
constexpr int PALETTE_PITCH = 44;
constexpr int ANSWER_TOP = 70;
constexpr int LINE_HEIGHT = 18;
constexpr int ARROW_SIZE = 14;
constexpr int ARROW_PITCH = 18;
// A row of the solution: its first move's number, then three groups of
// five arrows.
constexpr int ARROWS_PER_ROW = 15;
constexpr int ARROW_GROUP = 5;
constexpr int ARROW_GROUP_GAP = 8;
constexpr int ARROWS_LEFT = PANEL_LEFT + 22;
constexpr int ArrowX(std::size_t column) {
    return ARROWS_LEFT + int(column) * ARROW_PITCH + int(column / ARROW_GROUP) * ARROW_GROUP_GAP;
}
// The first moves' verdicts, two a line.
constexpr int FIRST_MOVE_PITCH = 150;
// The status line under the board.
constexpr int STATUS_TOP = BOARD_SIZE * TILE_SIZE + 6;
// The smallest client area that keeps the board with its status line and
// the panel's widest row, a full row of numbered arrows, whole.
constexpr int VIEW_MIN_WIDTH = ArrowX(ARROWS_PER_ROW - 1) + ARROW_SIZE + 8;
constexpr int VIEW_MIN_HEIGHT = STATUS_TOP + LINE_HEIGHT;

class CEditView : public CWnd {
public:
    CEditView();
    ~CEditView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // With unsaved changes, asks whether to save them: false when the user
    // cancels or the save fails, so whatever was to come must not happen.
    bool SaveModified();
    // Opens a level file: its problems are shown first, with line and
    // column, and the board is replaced only if the user goes on. With
    // bMayBeNew a path that names no file starts a new level that will be
    // saved there; otherwise it is reported.
    bool OpenFile(const std::string& path, bool bMayBeNew = false);
    // The frame's title: the file's name, a mark for unsaved changes.
    void UpdateTitle();

    // The palette in its order on the screen; the code chosen for drawing.
    static const int s_paletteKinds[6];
    int m_nChosenKind = TILE_WALL;
    // The keyboard cursor's cell.
    int m_nCursorCol = 1;
    int m_nCursorRow = 1;

    CLevelDoc m_doc;
    std::size_t m_nBudget = EDITOR_BUDGET;

    // The answer for the board as it is. While the search runs its outcome
    // is Cancelled, nReachable counts the positions walked so far and moves
    // holds the shortest solution once it is found; m_bAnswerKnown is set
    // when the whole analysis is in.
    unsigned m_nGeneration = 0;
    bool m_bAnswerKnown = false;
    levelkit::LevelAnalysis m_answer;

    // The playback of the solution; paused, it holds at rest.
    bool m_bPlaying = false;
    bool m_bPlayPaused = false;
    // Moves of the solution begun so far; and whether the board is at rest
    // after the last of them, chains and all.
    std::size_t m_nPlayNext = 0;
    bool m_bPlayAtRest = false;
    // Paints done so far, for the tests of responsiveness.
    int m_nPaints = 0;

    // The folders of the games Test in Game started; when the view goes,
    // each whose game has closed is removed.
    std::vector<std::string> m_testFolders;

    // The tiles on show: the drawn board, or the playback.
    CBoard m_board;

    // The off-screen surface, valid from the first WM_SIZE on.
    CDC m_dcMem;
    CBitmap m_bmpMem;

protected:
    // Commands
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePreviousLevel() { OpenNeighbour(-1); }
    void OnFileNextLevel() { OpenNeighbour(1); }
    void OnEditUndo();
    void OnEditRedo();
    void OnEditClearBoard();
    void OnEditCopySolution();
    void OnEditShiftLeft() { Reshape(CLevelDoc::Reshaping::ShiftLeft); }
    void OnEditShiftRight() { Reshape(CLevelDoc::Reshaping::ShiftRight); }
    void OnEditShiftUp() { Reshape(CLevelDoc::Reshaping::ShiftUp); }
    void OnEditShiftDown() { Reshape(CLevelDoc::Reshaping::ShiftDown); }
    void OnEditMirrorLeftRight() { Reshape(CLevelDoc::Reshaping::MirrorLeftRight); }
    void OnEditMirrorTopBottom() { Reshape(CLevelDoc::Reshaping::MirrorTopBottom); }
    void OnEditRotate() { Reshape(CLevelDoc::Reshaping::RotateClockwise); }
    void OnLevelPlaySolution();
    void OnUpdateLevelPlaySolution(CCmdUI* pCmdUI);
    void OnLevelPause();
    void OnLevelStepForward();
    void OnLevelStepBack();
    void OnLevelTestInGame();
    void OnHelpKeys();

    // Window messages
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnSearchNews(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Changes
    void BoardChanged();
    void LevelReplaced();
    void StartSearch();
    void ShowDrawnBoard();

    // Input
    static bool CellAt(CPoint point, int& c, int& r);
    static int PaletteIndexAt(CPoint point);
    void BeginDrag(CPoint point, int kind);
    void PlaceAtCursor(int kind);
    void Reshape(CLevelDoc::Reshaping how);

    // Files
    bool SaveTo(const std::string& path);
    bool ChooseSavePath(std::string& path);
    bool ParForSave(int& nPar);
    void OpenNeighbour(int nStep);
    std::string ShownName() const;

    // Playback
    bool BeginPlaying();
    void HoldAt(std::size_t nMoves);
    void StopPlaying();
    void PlayRestStep();
    void SlideAndRun(int nMove);

    // Drawing
    void RecreateSurface();
    void DrawGrid();
    void DrawBorderTint();
    void DrawStatus();
    void DrawCursor();
    void DrawPalette();
    void DrawAnswer();
    void DrawFirstMoves(int& y);
    void DrawLosingMoves(int& y);
    void DrawSolution(int& y);
    void DrawArrow(int x, int y, char move, COLORREF clr);
    void DrawFrame(const CRect& rc, int nWidth, COLORREF clr);

    CBitmap m_bmpKinds[6];
    CSearchWorker m_worker;

    // The kind a held button paints, -1 while none is held.
    int m_nDragKind = -1;

    // Playback state: the moves, the direction of the one under way, the
    // ticks still to wait at rest.
    std::string m_strPlayMoves;
    int m_nPlayDirection = -1;
    int m_nPlayWait = 0;
    bool m_bPlayEnding = false;
};
