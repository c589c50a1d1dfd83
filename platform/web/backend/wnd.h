// The browser backend's window records under the name shared code includes.
#pragma once

#include "platform/web/web_window.h"
