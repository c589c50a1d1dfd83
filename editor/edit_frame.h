// The editor's main window: its menu, and the view as its only client
// window. Closing it asks about unsaved changes first; it cannot be made
// smaller than the view needs to show the board and the panel whole.
#pragma once

#include "editor/edit_view.h"
#include "platform/app.h"

class CEditFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CEditFrame)
public:
    CEditFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Offers every command to the view first, then to the frame and the
    // application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CEditView m_wndView;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    DECLARE_MESSAGE_MAP()
};
