// The one mapping between the toolkit's key codes and virtual-key codes, used
// both ways: events turn into WM_KEYDOWN, and test hooks send real key events.
#pragma once

#include "platform/types.h"

namespace platform::qt {

// The virtual-key code of a toolkit key, 0 for keys without one. Letters give
// their capital letter whatever Shift or Caps Lock say, as the key is the same.
UINT VirtualKeyOf(int qtKey);

// The toolkit key of a virtual-key code, 0 for codes without one.
int QtKeyOf(UINT vk);

} // namespace platform::qt
