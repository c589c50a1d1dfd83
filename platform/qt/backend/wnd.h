// The Qt backend's window records under the name shared code includes.
#pragma once

#include "platform/qt/wnd_handle.h"
