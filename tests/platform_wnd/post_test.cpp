// ::PostMessage, the one call that may come from another thread: the
// message arrives later, on the interface thread, in order, and not at all
// once its window is gone.
#include "platform/testing.h"
#include "platform/wnd.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace pt = platform::testing;

namespace {

constexpr UINT WM_TEST_POSTED = WM_APP + 7;

// Runs send on another thread and waits for it. The browser build has no
// threads (its WebAssembly is built without them): there send runs on this
// one, and what is left to check is that the messages wait, in order.
template <class Send> void SendFromAnotherThread(Send send) {
#ifdef __EMSCRIPTEN__
    send();
#else
    std::thread sender(send);
    sender.join();
#endif
}

class CPostWnd : public CWnd {
public:
    std::vector<WPARAM> m_got;
    std::vector<std::thread::id> m_threads;

protected:
    LRESULT OnPosted(WPARAM wParam, LPARAM /*lParam*/) {
        m_got.push_back(wParam);
        m_threads.push_back(std::this_thread::get_id());
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPostWnd, CWnd)
ON_MESSAGE(WM_TEST_POSTED, &CPostWnd::OnPosted)
END_MESSAGE_MAP()

TEST(PostMessageTest, MessagesFromAnotherThreadArriveInOrderOnTheInterfaceThread) {
    CPostWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "posted", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
    const HWND hWnd = wnd.GetSafeHwnd();
    SendFromAnotherThread([hWnd] {
        for (WPARAM i = 0; i < 100; ++i)
            ::PostMessage(hWnd, WM_TEST_POSTED, i, 0);
    });
    EXPECT_TRUE(wnd.m_got.empty()) << "posted messages wait for the event loop";
    pt::ProcessEvents(10);
    ASSERT_EQ(wnd.m_got.size(), 100u);
    for (WPARAM i = 0; i < 100; ++i) {
        EXPECT_EQ(wnd.m_got[i], i);
        EXPECT_EQ(wnd.m_threads[i], std::this_thread::get_id());
    }
    wnd.DestroyWindow();
}

TEST(PostMessageTest, AMessageForAWindowThatIsGoneIsDropped) {
    auto* pWnd = new CPostWnd;
    ASSERT_TRUE(pWnd->Create(nullptr, "gone", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
    SendFromAnotherThread(
        [hWnd = pWnd->GetSafeHwnd()] { ::PostMessage(hWnd, WM_TEST_POSTED, 1, 0); });
    pWnd->DestroyWindow();
    delete pWnd;
    pt::ProcessEvents(10); // must not reach the deleted object
    SUCCEED();
}

} // namespace
