// The whole game on a screen with a device pixel ratio of 2: the window keeps
// its logical size, the texts are drawn at the screen's resolution and the
// pictures are doubled pixel for pixel.
#include "platform/testing.h"
#include "res/resource.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "support/game_folder.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace pt = platform::testing;
namespace res = platform::res;

namespace {

constexpr int kRatio = 2;

const char* const kLevel[] = {
    "9999999999", "9a00000009", "9000000009", "9000000009", "9000000009",
    "9000000009", "9000000009", "9000000009", "9000000a09", "9999999999",
};

// The view's client area as grabbed, in device pixels.
class CDevicePicture {
public:
    explicit CDevicePicture(CWnd* pWnd) : m_image(pt::GrabWindow(pWnd)) {
        CRect rcWindow, rcClient;
        pWnd->GetWindowRect(&rcWindow);
        pWnd->GetClientRect(&rcClient);
        pWnd->ClientToScreen(&rcClient);
        m_nScale = rcWindow.Width() > 0 ? m_image.width / rcWindow.Width() : 0;
        m_dx = (rcClient.left - rcWindow.left) * m_nScale;
        m_dy = (rcClient.top - rcWindow.top) * m_nScale;
    }
    int Scale() const { return m_nScale; }
    // 0x00RRGGBB of the device pixel (x, y) of the client area.
    std::uint32_t At(int x, int y) const {
        return m_image.pixels[std::size_t(y + m_dy) * std::size_t(m_image.width) +
                              std::size_t(x + m_dx)] &
               0xFFFFFFu;
    }

private:
    res::Image m_image;
    int m_nScale = 0, m_dx = 0, m_dy = 0;
};

// White text on black: the antialiased edge is any grey in between.
bool IsEdgeGrey(std::uint32_t rgb) {
    const int level = int((rgb >> 8) & 0xFF);
    return level > 8 && level < 247;
}
bool IsTextWhite(std::uint32_t rgb) {
    return ((rgb >> 8) & 0xFF) >= 247;
}

struct Counts {
    int nGrey = 0, nWhite = 0;
};

// "Level 1" as the font draws it alone at twice the view's 14-point size
// (18 pixels at 96 dots an inch): the antialiasing the font itself makes.
Counts ReferenceText() {
    QFont font(QStringLiteral("SansSerif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(18 * kRatio);
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(QStringLiteral("Level 1")) + 4, metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), QStringLiteral("Level 1"));
    painter.end();
    Counts counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            counts.nGrey += IsEdgeGrey(image.pixel(x, y) & 0xFFFFFFu);
            counts.nWhite += IsTextWhite(image.pixel(x, y) & 0xFFFFFFu);
        }
    return counts;
}

class HiDpiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.WriteLevel(1, kLevel, 7);
        ASSERT_TRUE(m_app.InitInstance());
        pt::ProcessEvents();
    }
    void TearDown() override {
        if (m_app.m_pMainWnd != nullptr)
            m_app.m_pMainWnd->DestroyWindow();
        pt::ProcessEvents();
    }
    CMainFrame& Frame() { return *static_cast<CMainFrame*>(m_app.m_pMainWnd); }

    testsupport::CGameFolder m_folder{"zunt-hidpi"};
    CGameApp m_app;
};

TEST_F(HiDpiTest, WindowKeepsItsLogicalSize) {
    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    EXPECT_EQ(rcFrame, CRect(75, 50, 75 + 495, 50 + 371));
    EXPECT_EQ(CDevicePicture(&Frame().m_wndView).Scale(), kRatio);
}

TEST_F(HiDpiTest, TileIsItsPictureDoubled) {
    const CDevicePicture picture(&Frame().m_wndView);
    ASSERT_EQ(picture.Scale(), kRatio);
    const std::optional<res::Image> tile = res::ProgramResources().Bitmap(IDB_TILE_GREEN);
    ASSERT_TRUE(tile);
    int nWrong = 0;
    // The green block of cell (1, 1), at logical (32, 32).
    for (int y = 0; y < 32 * kRatio; ++y)
        for (int x = 0; x < 32 * kRatio; ++x) {
            const std::uint32_t want =
                tile->pixels[std::size_t(y / kRatio) * 32 + std::size_t(x / kRatio)] & 0xFFFFFFu;
            nWrong += picture.At(32 * kRatio + x, 32 * kRatio + y) != want;
        }
    EXPECT_EQ(nWrong, 0);
}

TEST_F(HiDpiTest, TextEdgesAreNoSofterThanTheFontAtThatSize) {
    const CDevicePicture picture(&Frame().m_wndView);
    ASSERT_EQ(picture.Scale(), kRatio);
    // "Level 1" at logical (375, 30); nothing else is drawn near it.
    const int left = 370 * kRatio, top = 26 * kRatio, right = 480 * kRatio, bottom = 52 * kRatio;
    Counts shown;
    int nMixedBlocks = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            shown.nGrey += IsEdgeGrey(picture.At(x, y));
            shown.nWhite += IsTextWhite(picture.At(x, y));
        }
    // A 1x picture enlarged repeats each pixel 2 by 2.
    for (int y = top; y < bottom; y += kRatio)
        for (int x = left; x < right; x += kRatio) {
            const std::uint32_t px = picture.At(x, y);
            nMixedBlocks += picture.At(x + 1, y) != px || picture.At(x, y + 1) != px ||
                            picture.At(x + 1, y + 1) != px;
        }
    const Counts reference = ReferenceText();
    ASSERT_GT(reference.nWhite, 0);
    EXPECT_GT(shown.nWhite, reference.nWhite / 2);
    // Wide margins: the font's hinting may differ a little at its place.
    EXPECT_LE(shown.nGrey, reference.nGrey * 3 / 2 + 20)
        << "reference " << reference.nGrey << " grey, " << reference.nWhite << " white; shown "
        << shown.nWhite << " white";
    EXPECT_GT(nMixedBlocks, reference.nGrey / 4);
}

} // namespace

int main(int argc, char** argv) {
    // Before the toolkit starts: every screen has a device pixel ratio of 2.
    setenv("QT_SCALE_FACTOR", "2", 1);
    ::testing::InitGoogleTest(&argc, argv);
    pt::InitOffscreen();
    return RUN_ALL_TESTS();
}
