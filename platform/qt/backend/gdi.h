// The Qt backend's drawing records under the name shared code includes.
#pragma once

#include "platform/qt/qt_gdi.h"
