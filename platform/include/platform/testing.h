// Hooks for tests: they let a test answer message boxes, fail start-up and
// look at timers without a screen or real time. The game never calls these.
#pragma once

#include "platform/types.h"

#include <functional>

class CWnd;

namespace platform::testing {
// Answers every message box instead of showing it; null restores real boxes.
using MessageBoxHandler =
    std::function<int(const char* text, const char* caption, UINT type)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
// Makes AfxOleInit fail, to exercise the start-up failure path.
void SetOleInitFails(bool fails);
// Whether timer nIDEvent of the window runs, and its interval in milliseconds.
bool IsTimerRunning(const CWnd* pWnd, UINT_PTR nIDEvent);
UINT TimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent);
} // namespace platform::testing

namespace platform::testing {
// Creates the toolkit's application object on the offscreen platform (no
// screen needed) unless one exists. Call once at the start of a test program.
void InitOffscreen();
} // namespace platform::testing
