// The whole game on a screen of the device pixel ratio QT_SCALE_FACTOR names
// (2 when it is not set): the window keeps its logical size, the texts are
// drawn at the screen's resolution and every tile and button is its picture
// as drawn for that scale, or, between two drawn scales, the next larger one
// reduced smoothly.
#include "device_picture.h"

#include "platform/qt/qt_gdi.h"
#include "platform/resfile/scaled_pictures.h"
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
#include <cmath>
#include <cstdlib>

namespace pt = platform::testing;
namespace res = platform::res;
using hidpitest::CDevicePicture;
using hidpitest::DeviceOf;
using hidpitest::DrawnPicture;

namespace {

double g_dRatio = 2;

const char* const kLevel[] = {
    "9999999999", "9a00000009", "9000000009", "9000000009", "9000000009",
    "9000000009", "9000000009", "9000000009", "9000000a09", "9999999999",
};

// The scale in percent whose pictures are drawn for the ratio, or 0.
int DrawnPercent(double dRatio) {
    for (int nPercent : {100, 150, 200, 300})
        if (std::abs(dRatio * 100 - nPercent) < 0.5)
            return nPercent;
    return 0;
}

// The 1x picture with each pixel repeated as a surface of the ratio would
// repeat it: what the screen showed before pictures had scales of their own.
res::Image NearestEnlarged(const res::Image& picture, double dRatio) {
    res::Image out;
    out.width = DeviceOf(picture.width, dRatio);
    out.height = DeviceOf(picture.height, dRatio);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels.push_back(
                picture.pixels[std::size_t(std::min(picture.height - 1, int(y / dRatio))) *
                                   std::size_t(picture.width) +
                               std::size_t(std::min(picture.width - 1, int(x / dRatio)))]);
    return out;
}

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

// "Level 1" as the font draws it alone at the ratio times the view's
// 14-point size (18 pixels at 96 dots an inch): the antialiasing the font
// itself makes.
Counts ReferenceText() {
    QFont font(QStringLiteral("SansSerif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(18 * g_dRatio)));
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

    // Each picture on the board and the buttons, where the view draws it.
    struct Shown {
        const char* name;
        UINT id;
        int x, y;
    };
    std::vector<Shown> Pictures() {
        const CGameView& view = Frame().m_wndView;
        return {
            {"green block", IDB_TILE_GREEN, 32, 32},
            {"wall", IDB_TILE_WALL, 0, 0},
            {"left", IDB_LEFT, view.m_rcLeft.left, view.m_rcLeft.top},
            {"up, at an odd place", IDB_UP, view.m_rcUp.left, view.m_rcUp.top},
            {"restart", IDB_RESTART, view.m_rcRestart.left, view.m_rcRestart.top},
        };
    }

    testsupport::CGameFolder m_folder{"zunt-hidpi"};
    CGameApp m_app;
};

TEST_F(HiDpiTest, WindowKeepsItsLogicalSize) {
    CRect rcFrame;
    Frame().GetWindowRect(&rcFrame);
    EXPECT_EQ(rcFrame, CRect(75, 50, 75 + 495, 50 + 371));
    EXPECT_NEAR(CDevicePicture(&Frame().m_wndView).Ratio(), g_dRatio, 0.01);
}

// At a ratio with pictures of its own every tile and button shows them pixel
// for pixel, wherever it stands.
TEST_F(HiDpiTest, PicturesAreThoseDrawnForTheRatio) {
    const int nPercent = DrawnPercent(g_dRatio);
    if (nPercent == 0)
        GTEST_SKIP() << "no pictures are drawn for " << g_dRatio;
    const CDevicePicture picture(&Frame().m_wndView);
    for (const Shown& shown : Pictures()) {
        SCOPED_TRACE(shown.name);
        const std::optional<res::Image> drawn = DrawnPicture(shown.id, nPercent);
        const std::optional<res::Image> base = DrawnPicture(shown.id, 100);
        ASSERT_TRUE(drawn && base);
        EXPECT_EQ(drawn->width, DeviceOf(base->width, g_dRatio));
        EXPECT_EQ(drawn->height, DeviceOf(base->height, g_dRatio));
        EXPECT_EQ(
            picture.Differences(*drawn, DeviceOf(shown.x, g_dRatio), DeviceOf(shown.y, g_dRatio)),
            0);
    }
}

// Between two drawn scales the next larger picture is reduced smoothly: no
// tile or button is the 1x picture with its pixels repeated.
TEST_F(HiDpiTest, BetweenDrawnScalesTheLargerPictureIsReducedSmoothly) {
    if (DrawnPercent(g_dRatio) != 0)
        GTEST_SKIP() << "pictures are drawn for " << g_dRatio;
    const int nLarger = g_dRatio < 1.5 ? 150 : g_dRatio < 2 ? 200 : 300;
    const CDevicePicture picture(&Frame().m_wndView);
    for (const Shown& shown : Pictures()) {
        SCOPED_TRACE(shown.name);
        const std::optional<res::Image> larger = DrawnPicture(shown.id, nLarger);
        const std::optional<res::Image> base = DrawnPicture(shown.id, 100);
        ASSERT_TRUE(larger && base);
        const res::Image reduced = res::ResizeSmooth(*larger, DeviceOf(base->width, g_dRatio),
                                                     DeviceOf(base->height, g_dRatio));
        const int x = DeviceOf(shown.x, g_dRatio), y = DeviceOf(shown.y, g_dRatio);
        EXPECT_EQ(picture.Differences(reduced, x, y), 0);
        // Reduced, every edge of every shape differs from the repeated 1x
        // pixels, which are more than a row and a column of them.
        const res::Image repeated = NearestEnlarged(*base, g_dRatio);
        EXPECT_GT(picture.Differences(repeated, x, y), repeated.width + repeated.height);
    }
}

// A surface made for the window holds its ratio of device pixels, also a
// fractional one: rectangles that meet in logical pixels meet in device
// pixels, without a gap or a seam.
TEST_F(HiDpiTest, FillsThatMeetLeaveNoGap) {
    CWnd& view = Frame().m_wndView;
    CDC* pWindowDC = view.GetDC();
    CDC dc;
    CBitmap surface;
    ASSERT_TRUE(dc.CreateCompatibleDC(pWindowDC));
    ASSERT_TRUE(surface.CreateCompatibleBitmap(pWindowDC, 65, 3));
    view.ReleaseDC(pWindowDC);
    CBitmap* pOld = dc.SelectObject(&surface);
    dc.FillSolidRect(0, 0, 33, 3, RGB(255, 0, 0));
    dc.FillSolidRect(33, 0, 32, 3, RGB(0, 0, 255));
    BITMAP bm{};
    surface.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 65);
    EXPECT_EQ(bm.bmHeight, 3);
    const QImage pixels = platform::qt::ImageOf(surface);
    ASSERT_EQ(pixels.width(), DeviceOf(65, g_dRatio));
    for (int x = 0; x < pixels.width(); ++x)
        EXPECT_EQ(pixels.pixel(x, 0) & 0xFFFFFFu,
                  x < DeviceOf(33, g_dRatio) ? 0xFF0000u : 0x0000FFu)
            << x;
    dc.SelectObject(pOld);
}

// A picture that was drawn into shows what was drawn, at every ratio: its own
// pixels repeated, not the pristine picture drawn for the scale.
TEST_F(HiDpiTest, APictureDrawnIntoKeepsWhatWasDrawn) {
    CWnd& view = Frame().m_wndView;
    CDC* pWindowDC = view.GetDC();
    CDC dcSurface, dcPicture;
    CBitmap surface, picture;
    ASSERT_TRUE(dcSurface.CreateCompatibleDC(pWindowDC));
    ASSERT_TRUE(surface.CreateCompatibleBitmap(pWindowDC, 32, 32));
    view.ReleaseDC(pWindowDC);
    ASSERT_TRUE(picture.LoadBitmap(IDB_TILE_GREEN));
    ASSERT_TRUE(dcPicture.CreateCompatibleDC(&dcSurface));
    CBitmap* pOldSurface = dcSurface.SelectObject(&surface);
    CBitmap* pOldPicture = dcPicture.SelectObject(&picture);
    dcPicture.FillSolidRect(0, 0, 1, 1, RGB(255, 255, 255));
    dcSurface.BitBlt(0, 0, 32, 32, &dcPicture, 0, 0, SRCCOPY);
    const QImage pixels = platform::qt::ImageOf(surface);
    const std::optional<res::Image> base = DrawnPicture(IDB_TILE_GREEN, 100);
    ASSERT_TRUE(base);
    EXPECT_EQ(pixels.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    const int nCentre = DeviceOf(16, g_dRatio);
    EXPECT_EQ(pixels.pixel(nCentre, nCentre) & 0xFFFFFFu, base->pixels[16 * 32 + 16] & 0xFFFFFFu);
    dcPicture.SelectObject(pOldPicture);
    dcSurface.SelectObject(pOldSurface);
}

TEST_F(HiDpiTest, TextEdgesAreNoSofterThanTheFontAtThatSize) {
    if (g_dRatio <= 1)
        GTEST_SKIP() << "the text is the font's own at 1";
    const CDevicePicture picture(&Frame().m_wndView);
    // "Level 1" at logical (375, 30); nothing else is drawn near it.
    const int left = DeviceOf(370, g_dRatio), top = DeviceOf(26, g_dRatio);
    const int right = DeviceOf(480, g_dRatio), bottom = DeviceOf(52, g_dRatio);
    Counts shown;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            shown.nGrey += IsEdgeGrey(picture.At(x, y));
            shown.nWhite += IsTextWhite(picture.At(x, y));
        }
    const Counts reference = ReferenceText();
    ASSERT_GT(reference.nWhite, 0);
    EXPECT_GT(shown.nWhite, reference.nWhite / 2);
    // Wide margins: the font's hinting may differ a little at its place.
    EXPECT_LE(shown.nGrey, reference.nGrey * 3 / 2 + 20)
        << "reference " << reference.nGrey << " grey, " << reference.nWhite << " white; shown "
        << shown.nWhite << " white";
    // A 1x text enlarged by a whole factor repeats each pixel n by n.
    const int n = int(std::lround(g_dRatio));
    if (n != g_dRatio)
        return;
    int nMixedBlocks = 0;
    for (int y = top; y + 1 < bottom; y += n)
        for (int x = left; x + 1 < right; x += n) {
            const std::uint32_t px = picture.At(x, y);
            nMixedBlocks += picture.At(x + 1, y) != px || picture.At(x, y + 1) != px ||
                            picture.At(x + 1, y + 1) != px;
        }
    EXPECT_GT(nMixedBlocks, reference.nGrey / 4);
}

} // namespace

int main(int argc, char** argv) {
    // Before the toolkit starts: every screen has the ratio.
    if (const char* pszFactor = std::getenv("QT_SCALE_FACTOR"))
        g_dRatio = std::atof(pszFactor);
    else
        setenv("QT_SCALE_FACTOR", "2", 1);
    ::testing::InitGoogleTest(&argc, argv);
    pt::InitOffscreen();
    return RUN_ALL_TESTS();
}
