// Window timers: one per (window, id), delivered as WM_TIMER. The toolkit's
// timers never queue ticks, and they keep running inside modal loops.
#include "platform/qt/wnd_handle.h"

#include "platform/testing.h"

namespace pq = platform::qt;

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/) {
    if (!platform::IsLive(m_hWnd) || !m_hWnd->client)
        return 0;
    platform::WndTimer& t = m_hWnd->timers[nIDEvent];
    t.nElapse = nElapse;
    // Starting a running timer again restarts its interval.
    t.timer.start(int(nElapse), m_hWnd->client);
    return nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (!platform::IsLive(m_hWnd))
        return FALSE;
    auto it = m_hWnd->timers.find(nIDEvent);
    if (it == m_hWnd->timers.end())
        return FALSE;
    it->second.timer.stop();
    m_hWnd->timers.erase(it);
    return TRUE;
}

namespace platform::qt {

bool HandleTimerEvent(WndHandle* h, int qtTimerId) {
    for (const auto& [nIDEvent, t] : h->timers) {
        if (t.timer.timerId() == qtTimerId) {
            const UINT_PTR id = nIDEvent;
            Dispatch(h, WM_TIMER, id, 0);
            return true;
        }
    }
    return false;
}

void KillAllTimers(WndHandle* h) {
    for (auto& entry : h->timers)
        entry.second.timer.stop();
    h->timers.clear();
}

} // namespace platform::qt

namespace platform::testing {

bool IsTimerRunning(const CWnd* pWnd, UINT_PTR nIDEvent) {
    if (!pWnd || !platform::IsLive(pWnd->m_hWnd))
        return false;
    auto it = pWnd->m_hWnd->timers.find(nIDEvent);
    return it != pWnd->m_hWnd->timers.end() && it->second.timer.isActive();
}

UINT TimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent) {
    if (!IsTimerRunning(pWnd, nIDEvent))
        return 0;
    return pWnd->m_hWnd->timers.find(nIDEvent)->second.nElapse;
}

} // namespace platform::testing
