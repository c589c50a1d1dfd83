// The delivery of a message to the object of its window, the same on every
// backend. Internal to the platform layer.
#pragma once

#include "platform/wnd.h"

namespace platform {

// An object going away: the deliveries of messages to it that are still
// running leave it alone.
void ForgetDeliveriesTo(CWnd* pWnd);

} // namespace platform
