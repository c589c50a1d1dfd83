// Pieces of the application half of the Qt backend shared between its files.
#pragma once

#include "platform/common/app_backend.h"
#include "platform/common/resources.h"
#include "platform/qt/wnd_handle.h"
#include "platform/resfile/resfile.h"

#include <QIcon>

#include <string>

namespace platform::qt {

// The icon group nID as a toolkit icon with all its images.
QIcon LoadIcon(UINT nID);

int ShowMessageBox(QWidget* pOwner, const char* lpszText, const char* lpszCaption, UINT nType);

// Builds the frame's menu bar from the menu resource; items send WM_COMMAND
// to the frame and are enabled by asking the frame's command route.
void BuildMenuBar(WndHandle* pFrame, const std::vector<res::MenuItem>& items);
// Whether command nID is an item of the frame's menu that is greyed now, its
// pop-up brought up to date first; an accelerator leaves such a command out.
bool IsCommandGreyed(WndHandle* pFrame, UINT nID);

// Closing requests from outside the window: a signal from the terminal or
// the end of the desktop session. Each asks the main window to close.
void InstallCloseRequests();
void RemoveCloseRequests();

} // namespace platform::qt
