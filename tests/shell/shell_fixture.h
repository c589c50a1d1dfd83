// The whole program in this process: a temporary game folder, the
// application object with its start-up, and helpers to drive and watch it.
#pragma once

#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "test_levels.h"

#include "platform/resfile/resfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

struct MessageBoxCall {
    std::string text;
    std::string caption;
    UINT nType;
};

// A picture of a window read in its client coordinates.
class CPicture {
public:
    explicit CPicture(CWnd* pWnd);
    // 0x00RRGGBB of client pixel (x, y); 0 outside the client area.
    std::uint32_t At(int x, int y) const;
    // Pixels of the client rectangle rc for which test holds.
    int Count(const CRect& rc, const std::function<bool(std::uint32_t)>& test) const;

private:
    platform::res::Image m_image;
    CRect m_rcClient;
    int m_dx = 0; // where the client area starts inside the grabbed window
    int m_dy = 0;
};

// The channels of a 0x00RRGGBB pixel.
inline int Red(std::uint32_t rgb) {
    return int((rgb >> 16) & 0xFF);
}
inline int Green(std::uint32_t rgb) {
    return int((rgb >> 8) & 0xFF);
}
inline int Blue(std::uint32_t rgb) {
    return int(rgb & 0xFF);
}

bool IsBlack(std::uint32_t rgb);
bool IsWhite(std::uint32_t rgb);
bool IsButtonBlue(std::uint32_t rgb);
bool IsButtonPink(std::uint32_t rgb);

class CShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's start-up; the main window is shown afterwards.
    void Start();
    // Closes the program if it runs and drops the application object, so
    // that a test can start it again.
    void Stop();
    // Whether the main window still exists.
    bool IsRunning() const;
    CMainFrame& Frame() const;
    CGameView& View() const;

    // Runs events until done holds or nMilliseconds pass; returns done().
    static bool RunUntil(const std::function<bool()>& done, int nMilliseconds = 3000);
    // Runs events until the settle cycle has stopped.
    bool Settle();
    // An arrow key or letter as the desktop delivers it to the view, then
    // the settle cycle it starts.
    void Press(UINT vk);

    CGameFolder m_folder{"zunt-shell"};
    std::unique_ptr<CGameApp> m_pApp;
    std::vector<MessageBoxCall> m_boxes;
    int m_nBoxAnswer = IDNO;
};

} // namespace shelltest
