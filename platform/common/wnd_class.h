// Window classes for the backends that keep their own window records (Qt,
// the browser): AfxRegisterWndClass names each set of attributes, and a
// window made under that name looks its attributes up. Internal to the
// platform layer.
#pragma once

#include "platform/types.h"

namespace platform {

// The attributes of a window class the backends use: double clicks and
// whether the class paints a background.
struct WndClass {
    UINT nClassStyle = 0;
    int hbrBackground = 0;
};
// The window class registered under this name, or the default class.
WndClass LookupWndClass(const char* lpszClassName);

} // namespace platform
