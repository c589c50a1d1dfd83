// Window timers: one per (window, id), delivered as WM_TIMER. Each is a
// browser interval, so nothing runs while no timer is set; intervals never
// queue ticks and keep running while a modal box is up.
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/testing.h"

#include <emscripten.h>

namespace pw = platform::web;

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/) {
    if (!platform::IsLive(m_hWnd))
        return 0;
    m_hWnd->timers[nIDEvent] = nElapse;
    // Setting a running timer again restarts its interval.
    js_set_timer(pw::IdOf(m_hWnd), int(nIDEvent), int(nElapse));
    return nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (!platform::IsLive(m_hWnd) || m_hWnd->timers.erase(nIDEvent) == 0)
        return FALSE;
    js_kill_timer(pw::IdOf(m_hWnd), int(nIDEvent));
    return TRUE;
}

namespace platform::web {
void KillAllTimers(WndHandle* h) {
    for (const auto& entry : h->timers)
        js_kill_timer(IdOf(h), int(entry.first));
    h->timers.clear();
}
} // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void zunt_timer(int nId, int nTimer) {
    platform::WndHandle* h = pw::FromId(nId);
    if (h && !h->bDestroying && h->timers.count(UINT_PTR(nTimer)))
        pw::Dispatch(h, WM_TIMER, WPARAM(nTimer), 0);
}

namespace platform::testing {

bool IsTimerRunning(const CWnd* pWnd, UINT_PTR nIDEvent) {
    return pWnd && platform::IsLive(pWnd->m_hWnd) && pWnd->m_hWnd->timers.count(nIDEvent) != 0;
}

UINT TimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent) {
    return IsTimerRunning(pWnd, nIDEvent) ? pWnd->m_hWnd->timers.at(nIDEvent) : 0;
}

} // namespace platform::testing
