// The browser backend's drawing records under the name shared code includes.
#pragma once

#include "platform/web/web_gdi.h"
