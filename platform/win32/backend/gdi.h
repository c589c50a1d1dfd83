// The Win32 backend's drawing records under the name shared code includes.
#pragma once

#include "platform/win32/win32_gdi.h"
