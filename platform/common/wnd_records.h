// What the backends that keep their own window records (Qt, the browser)
// share: which records are alive, and what a CWnd asks of them alone.
// Internal to the platform layer.
#pragma once

#include "platform/wnd.h"

namespace platform {

// Whether h is the record of a window that exists. A backend counts a record
// alive from its making (AddLive) until it frees it (RemoveLive).
bool IsLive(const WndHandle* h);
void RemoveLive(const WndHandle* h);

// Fills what cs says of a new window into its record: its object and
// parent, styles, id, text and class.
void FillRecord(WndHandle* h, CWnd* pWnd, WndHandle* pParent, const CREATESTRUCT& cs);
// The filled record is alive: the last child of its parent and the window
// of its object.
void AddLive(WndHandle* h);

namespace backend {
// Destroys the live window h with its children, as DestroyWindow does.
void DestroyRecord(WndHandle* h);
} // namespace backend

} // namespace platform
