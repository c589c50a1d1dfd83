// The game view: the one window inside the main frame. It owns the board and
// the state of one game, runs the commands and the timer-driven settle cycle,
// turns keys and clicks into moves, and draws everything the player sees.
#pragma once

#include "game/board.h"
#include "platform/gdi.h"
#include "platform/wnd.h"

// The settle cycle's timer and the distance a tile travels per tick; a cell
// of 32 pixels takes two ticks.
constexpr UINT_PTR SETTLE_TIMER_ID = 1;
constexpr UINT SETTLE_INTERVAL = 20;
constexpr int SETTLE_STEP = 16;

// The room the picture takes in the view: the board, and the panel to the
// right edge of its Restart button.
constexpr int PICTURE_WIDTH = 465;
constexpr int PICTURE_HEIGHT = 320;

class CGameView : public CWnd {
public:
    CGameView();
    ~CGameView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Puts the file of level m_nLevel on the board; a missing file enters the
    // won state on the level before it.
    void LoadLevel();
    // Reloads the level in play, unless the game is won.
    void Restart();
    void LoadProgress();
    void SaveProgress();

    // The off-screen surface, valid from the first WM_SIZE on.
    CDC m_dcMem;
    CBitmap m_bmpMem;

    CBoard m_board;

    // The game: direction of the last slide (a VK_ arrow code, 0 for none),
    // the level in play, the highest level reached, moves since the level was
    // loaded, the level's par, the running score and the won flag.
    int m_nLastDirection;
    int m_nLevel;
    int m_nMaxLevel;
    int m_nMoves;
    int m_nPar;
    int m_nScore;
    bool m_bWon;

    // The on-screen buttons: images, normal then pressed.
    CBitmap m_bmpLeft;
    CBitmap m_bmpRight;
    CBitmap m_bmpUp;
    CBitmap m_bmpDown;
    CBitmap m_bmpRestart;
    CBitmap m_bmpLeftPressed;
    CBitmap m_bmpRightPressed;
    CBitmap m_bmpUpPressed;
    CBitmap m_bmpDownPressed;
    CBitmap m_bmpRestartPressed;

    // Hit rectangles of the buttons; each top-left corner is where the
    // button's image is drawn.
    CRect m_rcLeft;
    CRect m_rcRight;
    CRect m_rcUp;
    CRect m_rcDown;
    CRect m_rcRestart;

    // Highlights: a set flag draws that button's pressed image.
    bool m_bLeftPressed;
    bool m_bRightPressed;
    bool m_bDownPressed;
    bool m_bUpPressed;
    bool m_bRestartPressed;

protected:
    // Commands
    void OnGameRestart();
    void OnLevelNext();
    void OnLevelPrevious();
    void OnGameReset();

    // Window messages
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    // Draws the whole picture into the surface, covering rc.
    void DrawPicture(const CRect& rc);
    // Copies the whole of pBitmap onto pDC with its top-left corner at (x, y).
    void DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y);

    DECLARE_MESSAGE_MAP()

private:
    void LoadButtonImages();
    void SetHitRectangles();

    bool ReadLevelFile();
    void AdvanceLevel();

    // Settle cycle
    void StepTiles();
    void RestStep();
    void ClearArrowHighlights();

    // Input
    bool AcceptsInput() const;
    void PressKey(UINT nChar);
    void MoveInDirection(int nDirection);
    bool Slide(int nDirection);
    bool* ArrowHighlight(int nDirection);

    // Drawing
    void RecreateSurface();
    // The fonts of one paint: level, counters, won message.
    struct PaintFonts {
        CFont level;
        CFont counters;
        CFont won;
    };
    void DrawTexts(PaintFonts& fonts);
    void DrawButtons();
};
