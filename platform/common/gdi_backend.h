// Drawing objects and contexts keep the same books on every backend: who owns
// a bitmap or a font, which context holds it, how many are alive. The
// backend's records (GdiHandle, DcHandle) carry the fields these books use
// under the same names. Internal to the platform layer.
#pragma once

#include "platform/gdi.h"

namespace platform {

// What a colour query answers on failure.
constexpr COLORREF kClrInvalid = 0xFFFFFFFF;

// Counts the backend's drawing objects and contexts as they are made and freed.
void AdjustLiveGdiCount(int nDelta);
// Takes a handle out of one context; an orphaned handle goes with it.
void SelectOut(GdiHandle* h);

namespace backend {
// Selects the bitmap or font into the window system's own context as well;
// false when the window system refuses it.
bool SelectIntoDc(DcHandle* hDC, GdiHandle* h);
// The size of a bitmap, for the backends that keep its pixels themselves
// (Qt, the browser).
CSize BitmapSize(const GdiHandle& h);
} // namespace backend

} // namespace platform
