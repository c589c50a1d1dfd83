// Painting: windows ask for a paint, and at the page's next animation frame
// every window that asked is painted into its top-level window's pixels,
// parents before children, which then go to the canvas in one piece.
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include <emscripten.h>

#include <set>

namespace platform::web {
namespace {

// The windows that asked for a paint since the last one.
std::set<WndHandle*>& Pending() {
    static std::set<WndHandle*> pending;
    return pending;
}

// The sunken edge round a child window's client area: two lines, dark above
// and to the left, light below and to the right.
void DrawEdge(WndHandle* h) {
    const int nEdge = EdgeOf(h);
    WndHandle* pTop = TopOf(h);
    if (nEdge == 0 || !h->pParent)
        return;
    int px = 0, py = 0;
    ClientOrigin(h->pParent, px, py);
    Target t;
    t.pPixels = &pTop->surface;
    t.nOriginX = px + h->x;
    t.nOriginY = py + h->y;
    t.nClipLeft = px;
    t.nClipTop = py;
    t.nClipRight = px + ClientWidth(h->pParent);
    t.nClipBottom = py + ClientHeight(h->pParent);
    const std::uint32_t kShades[2][2] = {{0xFFA0A0A0u, 0xFFFFFFFFu}, {0xFF696969u, 0xFFE3E3E3u}};
    for (int i = 0; i < nEdge; ++i) {
        const std::uint32_t dark = kShades[i % 2][0], light = kShades[i % 2][1];
        Fill(t, i, i, h->cx - 2 * i, 1, dark);
        Fill(t, i, i, 1, h->cy - 2 * i, dark);
        Fill(t, i, h->cy - 1 - i, h->cx - 2 * i, 1, light);
        Fill(t, h->cx - 1 - i, i, 1, h->cy - 2 * i, light);
    }
}

void PaintWindow(WndHandle* h) {
    DrawEdge(h);
    {
        // The erase gets a context of its own, closed before the paint.
        CDC dc;
        dc.Attach(CreateWindowDc(h, true));
        Dispatch(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
    }
    if (IsLive(h))
        Dispatch(h, WM_PAINT, 0, 0);
}

// Paints the windows of the tree that asked, and everything under a window
// that is painted. Returns whether anything was.
bool PaintTree(WndHandle* h, bool bForce) {
    if (!IsLive(h) || !h->bVisible || h->bDialog || h->bControl)
        return false;
    const bool bPaint = bForce || h->bDirty;
    h->bDirty = false;
    if (bPaint) {
        PaintWindow(h);
        if (!IsLive(h))
            return true;
    }
    bool bAny = bPaint;
    const std::vector<WndHandle*> children = h->children;
    for (WndHandle* pChild : children)
        bAny = PaintTree(pChild, bPaint) || bAny;
    return bAny;
}

void Present(WndHandle* pTop) {
    if (!pTop->bCanvas || pTop->surface.data.empty())
        return;
    static std::vector<std::uint8_t> rgba;
    const std::vector<std::uint32_t>& src = pTop->surface.data;
    rgba.resize(src.size() * 4);
    for (std::size_t i = 0; i < src.size(); ++i) {
        const std::uint32_t px = src[i];
        rgba[4 * i] = std::uint8_t(px >> 16);
        rgba[4 * i + 1] = std::uint8_t(px >> 8);
        rgba[4 * i + 2] = std::uint8_t(px);
        rgba[4 * i + 3] = 0xFF;
    }
    js_present(IdOf(pTop), rgba.data(), 0, 0, pTop->surface.width, pTop->surface.height);
}

bool& PaintRequested() {
    static bool bRequested = false;
    return bRequested;
}

} // namespace

void RequestPaint(WndHandle* h) {
    if (!IsLive(h))
        return;
    h->bDirty = true;
    Pending().insert(h);
    if (!PaintRequested()) {
        PaintRequested() = true;
        js_request_paint();
    }
}

void PaintNow(WndHandle* h, bool bForce) {
    if (!IsLive(h) || !IsShown(h))
        return;
    WndHandle* pTop = TopOf(h);
    if (PaintTree(h, bForce) && IsLive(pTop))
        Present(pTop);
}

void PaintAll() {
    PaintRequested() = false;
    const std::set<WndHandle*> pending = std::move(Pending());
    Pending().clear();
    std::set<WndHandle*> tops;
    for (WndHandle* h : pending)
        if (IsLive(h))
            tops.insert(TopOf(h));
    for (WndHandle* pTop : tops)
        PaintNow(pTop, false);
}

} // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void zunt_paint() {
    platform::web::PaintAll();
}
