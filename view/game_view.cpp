// Construction and destruction of the game view, its message map and its
// window class.
#include "view/game_view.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CGameView, CWnd)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_COMMAND(ID_GAME_RESTART, &CGameView::OnGameRestart)
ON_COMMAND(ID_GAME_RESET, &CGameView::OnGameReset)
ON_COMMAND(ID_LEVEL_NEXT, &CGameView::OnLevelNext)
ON_COMMAND(ID_LEVEL_PREVIOUS, &CGameView::OnLevelPrevious)
END_MESSAGE_MAP()

// Everything is ready before the window exists: the level is on the board
// when the frame first shows the view.
CGameView::CGameView()
    : m_nLastDirection(0), m_nLevel(1), m_nMaxLevel(1), m_nMoves(0), m_nPar(0), m_nScore(0),
      m_bWon(false), m_bLeftPressed(false), m_bRightPressed(false), m_bDownPressed(false),
      m_bUpPressed(false), m_bRestartPressed(false) {
    LoadButtonImages();
    SetHitRectangles();
    m_board.FillEmpty();
    LoadProgress();
    LoadLevel();
}

// OnDestroy normally releases the tiles; a view whose window was never
// created (or never destroyed) must not leak them. The surface goes context
// first: members would go the other way round, and a bitmap still selected
// into its context cannot be deleted.
CGameView::~CGameView() {
    m_board.DeleteTiles();
    m_dcMem.DeleteDC();
    m_bmpMem.DeleteObject();
}

void CGameView::LoadButtonImages() {
    m_bmpLeft.LoadBitmap(IDB_LEFT);
    m_bmpRight.LoadBitmap(IDB_RIGHT);
    m_bmpUp.LoadBitmap(IDB_UP);
    m_bmpDown.LoadBitmap(IDB_DOWN);
    m_bmpRestart.LoadBitmap(IDB_RESTART);
    m_bmpLeftPressed.LoadBitmap(IDB_LEFT_PRESSED);
    m_bmpRightPressed.LoadBitmap(IDB_RIGHT_PRESSED);
    m_bmpUpPressed.LoadBitmap(IDB_UP_PRESSED);
    m_bmpDownPressed.LoadBitmap(IDB_DOWN_PRESSED);
    m_bmpRestartPressed.LoadBitmap(IDB_RESTART_PRESSED);
}

// The up arrow's rectangle reaches 10 pixels below its image, so a click
// just under the arrow still counts as up.
void CGameView::SetHitRectangles() {
    m_rcLeft = CRect(350, 190, 382, 222);
    m_rcRight = CRect(420, 190, 452, 222);
    m_rcUp = CRect(385, 155, 417, 197);
    m_rcDown = CRect(385, 225, 417, 257);
    m_rcRestart = CRect(337, 270, 465, 302);
}

BOOL CGameView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
    // The background brush is never painted: OnEraseBkgnd erases nothing.
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW, COLOR_WINDOW + 1, 0);
    return TRUE;
}

// Unresolved slides are dropped: the next start loads the saved level afresh.
void CGameView::OnDestroy() {
    CWnd::OnDestroy();
    KillTimer(SETTLE_TIMER_ID);
    m_board.DeleteTiles();
    SaveProgress();
}
