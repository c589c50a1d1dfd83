// The parts of a window every backend does alike, and what they ask of the
// backend they run on: the functions of namespace backend, which each backend
// defines. Internal to the platform layer.
#pragma once

#include "platform/wnd.h"

namespace platform {

// An object going away: the deliveries of messages to it that are still
// running leave it alone.
void ForgetDeliveriesTo(CWnd* pWnd);

namespace backend {

// Fills what only the backend knows of the record a window is created from:
// how a child window's id nID is given, the program it belongs to.
void PrepareCreateStruct(CREATESTRUCT& cs, UINT nID);
// Makes the window cs describes for pWnd. FALSE when it cannot be made: a
// child window without a live parent, a window the system refused, or one
// whose WM_CREATE failed.
BOOL CreateWindowFor(CWnd* pWnd, CREATESTRUCT& cs);
// An object going away: nothing the backend still holds for it reaches it.
void ForgetObject(CWnd* pWnd);

} // namespace backend
} // namespace platform
