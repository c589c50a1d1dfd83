// Window timers: the window system's own, delivered as WM_TIMER. It never
// queues ticks, and its timers keep running inside modal loops.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

namespace pw = platform::win32;

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/) {
    platform::WndHandle* h = pw::HandleOf(m_hWnd);
    if (!h)
        return 0;
    // Setting a running timer again restarts its interval.
    const UINT_PTR result = ::SetTimer(m_hWnd, nIDEvent, nElapse, nullptr);
    if (result != 0)
        h->timers[nIDEvent] = nElapse;
    return result;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    platform::WndHandle* h = pw::HandleOf(m_hWnd);
    if (!h || h->timers.erase(nIDEvent) == 0)
        return FALSE;
    return ::KillTimer(m_hWnd, nIDEvent);
}

namespace platform::testing {

bool IsTimerRunning(const CWnd* pWnd, UINT_PTR nIDEvent) {
    const WndHandle* h = pWnd ? pw::HandleOf(pWnd->m_hWnd) : nullptr;
    return h && h->timers.count(nIDEvent) != 0;
}

UINT TimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent) {
    const WndHandle* h = pWnd ? pw::HandleOf(pWnd->m_hWnd) : nullptr;
    if (!h)
        return 0;
    auto it = h->timers.find(nIDEvent);
    return it == h->timers.end() ? 0 : it->second;
}

} // namespace platform::testing
