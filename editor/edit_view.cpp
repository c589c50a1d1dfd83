// Construction and destruction of the editor's view, its message map, and
// what follows every change of the level: new tiles on show, a new search.
#include "editor/edit_view.h"

#include "editor/res/edit_resource.h"
#include "game/progress_file.h"
#include "game/tile.h"

#include <filesystem>

const int CEditView::s_paletteKinds[6] = {TILE_WALL, TILE_STONE, TILE_GREEN,
                                          TILE_PINK, TILE_BLUE,  TILE_EMPTY};

BEGIN_MESSAGE_MAP(CEditView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_MESSAGE(WM_SEARCH_NEWS, &CEditView::OnSearchNews)
ON_COMMAND(ID_FILE_NEW, &CEditView::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CEditView::OnFileOpen)
ON_COMMAND(ID_FILE_SAVE, &CEditView::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CEditView::OnFileSaveAs)
ON_COMMAND(ID_FILE_PREVIOUS_LEVEL, &CEditView::OnFilePreviousLevel)
ON_COMMAND(ID_FILE_NEXT_LEVEL, &CEditView::OnFileNextLevel)
ON_COMMAND(ID_EDIT_UNDO, &CEditView::OnEditUndo)
ON_COMMAND(ID_EDIT_REDO, &CEditView::OnEditRedo)
ON_COMMAND(ID_EDIT_CLEAR_BOARD, &CEditView::OnEditClearBoard)
ON_COMMAND(ID_EDIT_COPY_SOLUTION, &CEditView::OnEditCopySolution)
ON_COMMAND(ID_EDIT_SHIFT_LEFT, &CEditView::OnEditShiftLeft)
ON_COMMAND(ID_EDIT_SHIFT_RIGHT, &CEditView::OnEditShiftRight)
ON_COMMAND(ID_EDIT_SHIFT_UP, &CEditView::OnEditShiftUp)
ON_COMMAND(ID_EDIT_SHIFT_DOWN, &CEditView::OnEditShiftDown)
ON_COMMAND(ID_EDIT_MIRROR_LEFT_RIGHT, &CEditView::OnEditMirrorLeftRight)
ON_COMMAND(ID_EDIT_MIRROR_TOP_BOTTOM, &CEditView::OnEditMirrorTopBottom)
ON_COMMAND(ID_EDIT_ROTATE, &CEditView::OnEditRotate)
ON_COMMAND(ID_LEVEL_PLAY_SOLUTION, &CEditView::OnLevelPlaySolution)
ON_UPDATE_COMMAND_UI(ID_LEVEL_PLAY_SOLUTION, &CEditView::OnUpdateLevelPlaySolution)
ON_COMMAND(ID_LEVEL_PAUSE, &CEditView::OnLevelPause)
ON_COMMAND(ID_LEVEL_STEP_FORWARD, &CEditView::OnLevelStepForward)
ON_COMMAND(ID_LEVEL_STEP_BACK, &CEditView::OnLevelStepBack)
ON_COMMAND(ID_LEVEL_TEST_IN_GAME, &CEditView::OnLevelTestInGame)
ON_COMMAND(ID_HELP_KEYS, &CEditView::OnHelpKeys)
END_MESSAGE_MAP()

CEditView::CEditView() {
    for (int i = 0; i < 6; ++i) {
        const UINT nID = CTile::BitmapIdOf(s_paletteKinds[i]);
        if (nID != 0)
            m_bmpKinds[i].LoadBitmap(nID);
    }
    ShowDrawnBoard();
}

// The surface goes context first: a bitmap still selected into its context
// cannot be deleted.
CEditView::~CEditView() {
    m_board.DeleteTiles();
    m_dcMem.DeleteDC();
    m_bmpMem.DeleteObject();
    // The game writes its progress file as it closes. A folder without one
    // belongs to a game still open, which reads its level from there to
    // restart it: that folder stays, for the system's temporary folder
    // clean-up.
    std::error_code error;
    for (const std::string& folder : m_testFolders)
        if (std::filesystem::exists(std::filesystem::u8path(folder) / progressfile::kPath, error))
            std::filesystem::remove_all(std::filesystem::u8path(folder), error);
}

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
    cs.lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, IDC_ARROW, 0, 0);
    return TRUE;
}

// The first search can start only once the window exists to hear its answer.
int CEditView::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    StartSearch();
    return 0;
}

void CEditView::OnDestroy() {
    KillTimer(PLAY_TIMER_ID);
    m_worker.Cancel();
    CWnd::OnDestroy();
}

// A change of the drawn board: the playback ends, the tiles follow the
// board, and the answer is asked afresh.
void CEditView::BoardChanged() {
    StopPlaying();
    ShowDrawnBoard();
    StartSearch();
    UpdateTitle();
    Invalidate();
}

// A new level or a file's level in place of the old one.
void CEditView::LevelReplaced() {
    m_nDragKind = -1;
    BoardChanged();
}

void CEditView::StartSearch() {
    ++m_nGeneration;
    m_bAnswerKnown = false;
    m_answer = levelkit::LevelAnalysis();
    m_answer.outcome = levelkit::SearchOutcome::Cancelled;
    if (m_hWnd)
        m_worker.Start(m_hWnd, WM_SEARCH_NEWS, m_doc.Position(), m_nBudget, m_nGeneration);
}

// News of an older board than the one drawn now is dropped.
LRESULT CEditView::OnSearchNews(WPARAM wParam, LPARAM lParam) {
    const auto nGeneration = unsigned(wParam);
    if (nGeneration != m_nGeneration || m_bAnswerKnown)
        return 0;
    if (lParam == CSearchWorker::NEWS_DONE) {
        if (m_worker.TakeAnswer(nGeneration, m_answer)) {
            m_bAnswerKnown = true;
            Invalidate();
        }
        return 0;
    }
    std::size_t nPositions = 0;
    std::string shortest;
    if (m_worker.TakeProgress(nGeneration, nPositions, shortest)) {
        m_answer.nReachable = nPositions;
        m_answer.moves = shortest;
        Invalidate();
    }
    return 0;
}

// Every tile at rest in its cell, of the kind drawn there; only the cells
// that differ get a new tile.
void CEditView::ShowDrawnBoard() {
    for (int c = 0; c < BOARD_SIZE; ++c) {
        for (int r = 0; r < BOARD_SIZE; ++r) {
            CTile*& pTile = m_board.m_cells[c][r].m_pTile;
            const int kind = m_doc.Kind(c, r);
            if (pTile && pTile->GetKind() == kind && pTile->GetX() == c * TILE_SIZE &&
                pTile->GetY() == r * TILE_SIZE)
                continue;
            delete pTile;
            pTile = new CTile(kind);
            pTile->SetX(c * TILE_SIZE);
            pTile->SetY(r * TILE_SIZE);
        }
    }
}
