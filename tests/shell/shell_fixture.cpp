/*
 * Runs the whole program inside a test, drives it with keys and events, and reads its window back
 * as pixels. SetUp diverts message boxes into m_boxes; Start must succeed before Frame or View is
 * used, and Stop ends that run so another can begin. Waiting goes through RunUntil, on which
 * Settle and Press are built. A CPicture is a snapshot from its construction, so later paints need
 * a new one.
 */
#include "shell_fixture.h"

#include "platform/testing.h"

#include <chrono>

namespace pt = platform::testing;

namespace shelltest {

CPicture::CPicture(CWnd* pWnd) : m_image(pt::GrabWindow(pWnd)) {
    CRect rcWindow;
    pWnd->GetWindowRect(&rcWindow);
    pWnd->GetClientRect(&m_rcClient);
    CRect rcClient = m_rcClient;
    pWnd->ClientToScreen(&rcClient);
    // The grabbed image includes the window's edge. With the window at (75, 50) and its client
    // area at (77, 52), client pixel (0, 0) is image pixel (2, 2).
    m_dx = rcClient.left - rcWindow.left;
    m_dy = rcClient.top - rcWindow.top;
}

std::uint32_t CPicture::At(int x, int y) const {
    const int gx = x + m_dx;
    const int gy = y + m_dy;
    // The window's edge around the client area is not part of the picture.
    if (!m_rcClient.PtInRect(CPoint(x, y)) || gx >= m_image.width || gy >= m_image.height)
        return 0;
    // Dropping the top byte lets IsButtonBlue and IsButtonPink compare whole values.
    return m_image.pixels[std::size_t(gy) * std::size_t(m_image.width) + std::size_t(gx)] &
           0xFFFFFFu;
}

int CPicture::Count(const CRect& rc, const std::function<bool(std::uint32_t)>& test) const {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (test(At(x, y)))
                ++n;
    return n;
}

bool IsBlack(std::uint32_t rgb) {
    return Red(rgb) + Green(rgb) + Blue(rgb) < 24;
}
bool IsWhite(std::uint32_t rgb) {
    return Red(rgb) > 200 && Green(rgb) > 200 && Blue(rgb) > 200;
}
// The buttons' blue is RGB(0, 128, 255) and their pink RGB(255, 0, 128).
bool IsButtonBlue(std::uint32_t rgb) {
    return rgb == 0x0080FFu;
}
bool IsButtonPink(std::uint32_t rgb) {
    return rgb == 0xFF0080u;
}

void CShellTest::SetUp() {
    pt::SetMessageBoxHandler([this](const char* text, const char* caption, UINT nType) {
        m_boxes.push_back({text ? text : "", caption ? caption : "", nType});
        // Read when the box appears, so a test can change the answer at any time before it.
        return m_nBoxAnswer;
    });
}

void CShellTest::TearDown() {
    // Comes before the handler is removed, so that boxes raised while closing are still answered.
    Stop();
    pt::SetMessageBoxHandler(nullptr);
    pt::SetOleInitFails(false);
}

void CShellTest::Stop() {
    if (IsRunning())
        Frame().DestroyWindow();
    // Handles what the closing has left queued while the application object still exists.
    pt::ProcessEvents();
    m_pApp.reset();
    pt::SetDialogHook(nullptr);
    m_boxes.clear();
}

void CShellTest::Start() {
    m_pApp = std::make_unique<CGameApp>();
    ASSERT_TRUE(m_pApp->InitInstance());
    ASSERT_TRUE(IsRunning());
    pt::ProcessEvents();
}

bool CShellTest::IsRunning() const {
    return m_pApp && m_pApp->m_pMainWnd && m_pApp->m_pMainWnd->GetSafeHwnd();
}

CMainFrame& CShellTest::Frame() const {
    return *static_cast<CMainFrame*>(m_pApp->m_pMainWnd);
}

CGameView& CShellTest::View() const {
    return Frame().m_wndView;
}

bool CShellTest::RunUntil(const std::function<bool()>& done, int nMilliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    while (!done() && std::chrono::steady_clock::now() < end)
        pt::ProcessEvents(5);
    // Asks once more, so that a condition met in the last step before the time limit still counts.
    return done();
}

bool CShellTest::Settle() {
    // Returns true at once when no cycle is running, as after a key that started none.
    return RunUntil([this] { return !pt::IsTimerRunning(&View(), SETTLE_TIMER_ID); });
}

void CShellTest::Press(UINT vk) {
    pt::SendKey(&View(), vk);
    ASSERT_TRUE(Settle());
}

} // namespace shelltest
