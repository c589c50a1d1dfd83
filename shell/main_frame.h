// The main window: carries the menu and holds the game view as its only
// client window.
#pragma once

#include "platform/app.h"
#include "view/game_view.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    // Constructs the game view with the frame, before any window exists.
    CMainFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Offers every command to the view first, then to the frame and the
    // application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CGameView m_wndView;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()
};
