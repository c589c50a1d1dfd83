// The drawing half on the offscreen platform: fonts, bitmaps, contexts and
// what fills, copies and text leave on the pixels.
#include "platform/gdi.h"
#include "platform/qt/qt_gdi.h"
#include "platform/testing.h"

#include "res/resource.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Surfaces start out kGrey, which no test here draws with on top of them, so an untouched pixel
// can be told from a drawn one.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGrey = RGB(80, 80, 80);

// Every test leaves as many drawing objects alive as it found.
class GdiTest : public ::testing::Test {
protected:
    void SetUp() override { m_nLiveAtStart = platform::LiveGdiObjectCount(); }
    // Runs after the test body's locals are destroyed, so what their destructors free is already
    // off the count.
    void TearDown() override { EXPECT_EQ(platform::LiveGdiObjectCount(), m_nLiveAtStart); }

    // A memory context holding a fresh colour bitmap of w by h.
    struct Surface {
        CDC dc;
        CBitmap bitmap;
        CBitmap* pDefault = nullptr;
        // Members go in reverse order, bitmap before dc. Selecting the default back first means
        // the bitmap is no longer in the context when its wrapper is destroyed.
        ~Surface() { dc.SelectObject(pDefault); }
    };
    // The surface lives on the heap because the context is handed the address of the bitmap
    // wrapper, which must not move afterwards.
    static std::unique_ptr<Surface> MakeSurface(int w, int h, COLORREF fill = kGrey) {
        auto s = std::make_unique<Surface>();
        EXPECT_TRUE(s->dc.CreateCompatibleDC(nullptr));
        // The null context asks for the screen's 32-bit format. The surface's own new context
        // holds a monochrome bitmap and would give a 1-bit one.
        EXPECT_TRUE(s->bitmap.CreateCompatibleBitmap(nullptr, w, h));
        s->pDefault = s->dc.SelectObject(&s->bitmap);
        EXPECT_NE(s->pDefault, nullptr);
        // The fill also leaves its colour as the context's background, so a test that draws text
        // must set the background itself.
        s->dc.FillSolidRect(0, 0, w, h, fill);
        return s;
    }

private:
    int m_nLiveAtStart = 0;
};

TEST_F(GdiTest, PointSizeBecomesACharacterHeightAtTheContextsResolution) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    // Sizes are tenths of a point, and the height is size * 96 / 720 with the fraction dropped:
    // 140 gives 18.67, so 18, and 80 gives 10.67, so 10. The minus sign marks a character height
    // rather than a cell height.
    const std::pair<int, LONG> cases[] = {{140, -18}, {100, -13}, {90, -12}, {80, -10}};
    for (auto [nPointSize, lfHeight] : cases) {
        SCOPED_TRACE(nPointSize);
        // Without a context the font must come out as it does for the 96 dpi one.
        for (CDC* pDC : {&dc, static_cast<CDC*>(nullptr)}) {
            CFont font;
            ASSERT_TRUE(font.CreatePointFont(nPointSize, "SansSerif", pDC));
            LOGFONT lf{};
            EXPECT_EQ(font.GetLogFont(&lf), int(sizeof lf));
            EXPECT_EQ(lf.lfHeight, lfHeight);
            EXPECT_EQ(lf.lfWeight, FW_NORMAL);
            EXPECT_EQ(lf.lfItalic, 0);
            EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
            EXPECT_STREQ(lf.lfFaceName, "SansSerif");
            EXPECT_EQ(font.GetSafeHandle()->font.pixelSize(), -lfHeight);
        }
    }
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "SansSerif"));
    EXPECT_FALSE(font.CreatePointFont(100, "SansSerif")) << "a wrapper holds one font";
}

TEST_F(GdiTest, CompatibleBitmapTakesTheFormatOfItsContext) {
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    QWidget widget;
    CDC window;
    // The context is made outside the wrapper and only attached to it, so the test has to detach
    // and destroy it at the end.
    window.Attach(platform::qt::CreateWindowDc(&widget, false));
    struct Case {
        const char* name;
        CDC* pDC;
        int w, h;
        LONG width, height;
        WORD bits;
    };
    // The format follows the bitmap selected into the context, so a new memory context gives 1 bit
    // per pixel. A zero width or height gives a 1 by 1 monochrome bitmap even where the context
    // would give 32 bits.
    const Case cases[] = {
        {"screen", nullptr, 40, 30, 40, 30, 32},
        {"window", &window, 7, 3, 7, 3, 32},
        {"memory context with its default bitmap", &memory, 40, 30, 40, 30, 1},
        {"no width", nullptr, 0, 30, 1, 1, 1},
        {"no height", &window, 12, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(c.pDC, c.w, c.h));
        BITMAP bm{};
        EXPECT_EQ(bitmap.GetBitmap(&bm), int(sizeof bm));
        EXPECT_EQ(bm.bmWidth, c.width);
        EXPECT_EQ(bm.bmHeight, c.height);
        EXPECT_EQ(bm.bmBitsPixel, c.bits);
        EXPECT_EQ(bm.bmPlanes, 1);
    }
    CBitmap bad;
    // Unlike zero, a negative size is an error and leaves the wrapper without a bitmap.
    EXPECT_FALSE(bad.CreateCompatibleBitmap(nullptr, -1, 5));
    EXPECT_EQ(bad.GetSafeHandle(), nullptr);
    EXPECT_EQ(window.GetDeviceCaps(LOGPIXELSY), widget.logicalDpiY());
    platform::qt::DestroyWindowDc(window.Detach());
}

TEST_F(GdiTest, MonochromeBitmapReadsBackBlackOrWhite) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap mono;
    // Monochrome because dc still holds its default 1-bit bitmap.
    ASSERT_TRUE(mono.CreateCompatibleBitmap(&dc, 4, 1));
    CBitmap* pDefault = dc.SelectObject(&mono);
    // A 1-bit bitmap keeps only black or white: this light colour reads back white, the dark one
    // below black. Both are well away from the middle, so the exact threshold is not tested.
    dc.FillSolidRect(0, 0, 2, 1, RGB(200, 180, 190));
    dc.FillSolidRect(2, 0, 2, 1, RGB(90, 20, 60));
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
    EXPECT_EQ(dc.GetPixel(3, 0), kBlack);
    dc.SelectObject(pDefault);
}

TEST_F(GdiTest, FillCoversExactlyItsRectangleClippedToTheBitmap) {
    auto s = MakeSurface(10, 8);
    s->dc.SetBkColor(kBlue);
    // Right and bottom are exclusive: this covers columns 2 to 5 and rows 3 to 7.
    s->dc.FillSolidRect(CRect(2, 3, 6, 8), kRed);
    EXPECT_EQ(s->dc.SetBkColor(kBlue), kRed) << "the fill leaves its colour as the background";
    // Starting at -5 with a length of 6, the fill ends at coordinate 0 in both directions.
    s->dc.FillSolidRect(-5, -5, 6, 6, kGreen); // only (0,0) lies inside
    s->dc.FillSolidRect(9, 7, 100, 100, kBlue);
    // A negative width is not turned round into a fill to the left; columns 2 and 3 must stay
    // grey.
    s->dc.FillSolidRect(4, 0, -2, 2, kBlue); // empty: nothing
    // Looks at each pixel of the bitmap, so a fill that spills over by one row or column is caught
    // as well as one that falls short.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            COLORREF want = kGrey;
            if (x >= 2 && x < 6 && y >= 3 && y < 8)
                want = kRed;
            if (x == 0 && y == 0)
                want = kGreen;
            if (x == 9 && y == 7)
                want = kBlue;
            EXPECT_EQ(s->dc.GetPixel(x, y), want) << x << "," << y;
        }
    }
    // Outside the bitmap GetPixel gives the invalid colour, which differs from white (0x00FFFFFF)
    // in its top byte.
    EXPECT_EQ(s->dc.GetPixel(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s->dc.GetPixel(-1, 0), 0xFFFFFFFFu);
}

TEST_F(GdiTest, ColoursReturnThePreviousOne) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // A new context starts with a white background and black text, which the first call of each
    // setter returns.
    EXPECT_EQ(dc.SetBkColor(kBlack), kWhite);
    EXPECT_EQ(dc.SetBkColor(kRed), kBlack);
    EXPECT_EQ(dc.SetTextColor(kWhite), kBlack);
    EXPECT_EQ(dc.SetTextColor(kGreen), kWhite);
    CDC none;
    // A wrapper without a context reports the failure with the invalid colour.
    EXPECT_EQ(none.SetBkColor(kRed), 0xFFFFFFFFu);
}

// A 4 by 4 source whose pixel (x, y) is RGB(x, y, 7): every copied pixel
// tells where it came from.
void PaintCoordinates(CDC& dc) {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            dc.FillSolidRect(x, y, 1, 1, RGB(BYTE(x), BYTE(y), 7));
}

TEST_F(GdiTest, BlitCopiesClippedToBothSurfaces) {
    struct Case {
        const char* name;
        int x, y, w, h, xSrc, ySrc;
    };
    // In the sixth case destination (0,0) maps to source (-1,-2), so only columns 1 to 4 and rows
    // 2 to 5 receive pixels. In the last case source (3,3) lands on (0,0) and is the only pixel
    // copied.
    const Case cases[] = {
        {"whole", 2, 1, 4, 4, 0, 0},
        {"part", 3, 3, 2, 1, 1, 2},
        {"past the destination's corner", 8, 6, 4, 4, 0, 0},
        {"before the destination's corner", -2, -1, 4, 4, 0, 0},
        {"source rectangle partly outside the source", 0, 0, 6, 6, -1, -2},
        {"larger than both", -3, -3, 40, 40, 0, 0},
    };
    auto source = MakeSurface(4, 4);
    PaintCoordinates(source->dc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new destination for each case, so pixels left by an earlier copy cannot pass for this
        // one's.
        auto dest = MakeSurface(10, 8);
        EXPECT_TRUE(dest->dc.BitBlt(c.x, c.y, c.w, c.h, &source->dc, c.xSrc, c.ySrc, SRCCOPY));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Maps the destination pixel back to its source. It counts as copied only if it
                // lies in the destination rectangle and its source pixel exists; all others must
                // still be grey, as clipping must neither move nor clear anything.
                int sx = x - c.x + c.xSrc, sy = y - c.y + c.ySrc;
                bool bCopied = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h && sx >= 0 &&
                               sx < 4 && sy >= 0 && sy < 4;
                COLORREF want = bCopied ? RGB(BYTE(sx), BYTE(sy), 7) : kGrey;
                EXPECT_EQ(dest->dc.GetPixel(x, y), want) << x << "," << y;
            }
        }
    }
}

TEST_F(GdiTest, BlitWithinOneSurfaceOverlapsLikeACopyOfTheOriginal) {
    for (int nShift : {1, -1}) {
        SCOPED_TRACE(nShift);
        // Six rows leave room for the downward move, which ends in row 4.
        auto s = MakeSurface(4, 6);
        PaintCoordinates(s->dc);
        // Rows 0..3 moved down one row, or rows 1..3 moved up one row.
        int ySrc = nShift > 0 ? 0 : 1, h = nShift > 0 ? 4 : 3;
        // Source and destination rows overlap. Copying downwards from the top row would repeat row
        // 0 all the way, and copying upwards from the bottom row would repeat row 3, so each
        // direction catches the wrong order for it.
        ASSERT_TRUE(s->dc.BitBlt(0, ySrc + nShift, 4, h, &s->dc, 0, ySrc, SRCCOPY));
        for (int y = ySrc + nShift; y < ySrc + nShift + h; ++y)
            EXPECT_EQ(s->dc.GetPixel(2, y), RGB(2, BYTE(y - nShift), 7)) << y;
    }
}

TEST_F(GdiTest, BlitRefusesWhatItCannotDo) {
    auto source = MakeSurface(4, 4);
    auto dest = MakeSurface(4, 4, kBlue);
    // SRCCOPY is the one raster operation these tests see accepted; another must fail rather than
    // copy as if it were SRCCOPY.
    EXPECT_FALSE(dest->dc.BitBlt(0, 0, 4, 4, &source->dc, 0, 0, 0x00EE0086)); // SRCPAINT
    EXPECT_FALSE(dest->dc.BitBlt(0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    // A negative width is refused, not taken as a mirrored copy.
    EXPECT_FALSE(dest->dc.BitBlt(0, 0, -4, 4, &source->dc, 0, 0, SRCCOPY));
    // Still the fill colour, so the three refused calls drew nothing.
    EXPECT_EQ(dest->dc.GetPixel(1, 1), kBlue);
    // This wrapper never got a context, which must fail just as the null pointer does.
    CDC empty;
    EXPECT_FALSE(dest->dc.BitBlt(0, 0, 4, 4, &empty, 0, 0, SRCCOPY));
}

// The box around every pixel that is not the surface's grey.
QRect Drawn(CDC& dc, int w, int h, COLORREF background, int* pnLight = nullptr) {
    // Starts as a null rectangle, and uniting that with a pixel gives the pixel alone. If nothing
    // differs from the background it stays empty, which the empty-text check relies on.
    QRect box;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            COLORREF px = dc.GetPixel(x, y);
            if (px != background)
                box |= QRect(x, y, 1, 1);
            // Glyph edges are smoothed: count the nearly white pixels.
            bool bLight = GetRValue(px) > 200 && GetGValue(px) > 200 && GetBValue(px) > 200;
            // Adds to the caller's count without clearing it, so the caller starts it at 0.
            if (pnLight != nullptr && bLight)
                ++*pnLight;
        }
    }
    return box;
}

TEST_F(GdiTest, TextIsDrawnOnItsOpaqueCellFromTheTopLeftCorner) {
    auto s = MakeSurface(200, 60);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "SansSerif", &s->dc));
    CFont* pOldFont = s->dc.SelectObject(&font);
    ASSERT_NE(pOldFont, nullptr);
    // Must come after MakeSurface, whose fill left grey as the background; a grey cell could not
    // be told from the surface.
    s->dc.SetBkColor(kBlack);
    s->dc.SetTextColor(kWhite);
    ASSERT_TRUE(s->dc.TextOut(20, 10, std::string("Moves: 12")));

    int nLight = 0;
    QRect cell = Drawn(s->dc, 200, 60, kGrey, &nLight);
    // The black cell differs from the grey surface even where no glyph is drawn, so the box
    // measures the whole cell and its corner is the point given to TextOut.
    EXPECT_EQ(cell.topLeft(), QPoint(20, 10));
    // A 13-pixel font: a cell a little taller, far wider than high.
    EXPECT_GE(cell.height(), 13);
    EXPECT_LE(cell.height(), 24);
    EXPECT_GT(cell.width(), 40);
    EXPECT_GT(nLight, 20);
    // Opposite corners of the box are plain background, so the cell is filled right to its edges.
    EXPECT_EQ(s->dc.GetPixel(cell.left(), cell.top()), kBlack);
    EXPECT_EQ(s->dc.GetPixel(cell.right(), cell.bottom()), kBlack);

    // A larger font makes a taller cell.
    CFont big;
    ASSERT_TRUE(big.CreatePointFont(140, "SansSerif", &s->dc));
    s->dc.SelectObject(&big);
    s->dc.FillSolidRect(0, 0, 200, 60, kGrey);
    s->dc.SetBkColor(kBlack); // the fill took the background colour
    // The overload with a length; "Moves: 12" has 9 characters.
    s->dc.TextOut(0, 0, "Moves: 12", 9);
    EXPECT_GT(Drawn(s->dc, 200, 60, kGrey).height(), cell.height());

    // Returns the font that was in use, and leaves neither of the test's fonts selected when they
    // are destroyed.
    EXPECT_EQ(s->dc.SelectObject(pOldFont), &big);
    s->dc.FillSolidRect(0, 0, 200, 60, kGrey);
    // Empty text succeeds and paints nothing, not even a sliver of background.
    EXPECT_TRUE(s->dc.TextOut(0, 0, "", 0));
    EXPECT_TRUE(Drawn(s->dc, 200, 60, kGrey).isEmpty());
}

TEST_F(GdiTest, SelectObjectReturnsWhatItReplaced) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap a, b;
    ASSERT_TRUE(a.CreateCompatibleBitmap(nullptr, 2, 2));
    ASSERT_TRUE(b.CreateCompatibleBitmap(nullptr, 2, 2));
    CBitmap* pDefault = dc.SelectObject(&a);
    ASSERT_NE(pDefault, nullptr);
    EXPECT_NE(pDefault, &a);
    // The object replaced first is the context's own 1 by 1 monochrome bitmap, not a null pointer.
    // Callers keep it to select back later.
    BITMAP bm{};
    pDefault->GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(dc.SelectObject(&a), &a) << "selecting it again changes nothing";
    EXPECT_EQ(dc.SelectObject(&b), &a);
    EXPECT_EQ(dc.SelectObject(pDefault), &b);

    // A bitmap lives in one context at a time, and never in a window's.
    CDC other;
    ASSERT_TRUE(other.CreateCompatibleDC(&dc));
    dc.SelectObject(&a);
    // Refused because dc holds a at this moment.
    EXPECT_EQ(other.SelectObject(&a), nullptr);
    QWidget widget;
    CDC window;
    window.Attach(platform::qt::CreateWindowDc(&widget, false));
    // Bitmap b is in no context here, so the refusal can only come from this being a window's
    // context.
    EXPECT_EQ(window.SelectObject(&b), nullptr);
    // Takes a out again; the null results below then show that a bad argument is refused.
    dc.SelectObject(pDefault);

    CFont f1, f2;
    ASSERT_TRUE(f1.CreatePointFont(100, "SansSerif"));
    ASSERT_TRUE(f2.CreatePointFont(90, "SansSerif"));
    CFont* pDefaultFont = dc.SelectObject(&f1);
    ASSERT_NE(pDefaultFont, nullptr);
    EXPECT_NE(pDefaultFont, &f1);
    EXPECT_EQ(dc.SelectObject(&f2), &f1);
    // Fonts go into window contexts too, and into several at once.
    CFont* pWindowFont = window.SelectObject(&f1);
    EXPECT_NE(pWindowFont, nullptr);
    // Putting the window's own font back returns f1, although f1 has meanwhile been replaced in
    // dc: each context keeps its own selection.
    EXPECT_EQ(window.SelectObject(pWindowFont), &f1);
    EXPECT_EQ(dc.SelectObject(pDefaultFont), &f2);
    platform::qt::DestroyWindowDc(window.Detach());

    CBitmap empty;
    EXPECT_EQ(dc.SelectObject(&empty), nullptr);
    // The cast picks the bitmap overload, since a bare nullptr would fit the font one too.
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), nullptr);
}

TEST_F(GdiTest, DeleteObjectFailsWhileSelected) {
    CDC dc1, dc2;
    ASSERT_TRUE(dc1.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc2.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 3, 3));
    CBitmap* pDefault = dc1.SelectObject(&bitmap);
    // The refusal must leave the handle in place, or the context would be drawing into a bitmap
    // its wrapper no longer knows.
    EXPECT_FALSE(bitmap.DeleteObject());
    EXPECT_NE(bitmap.GetSafeHandle(), nullptr);
    dc1.SelectObject(pDefault);
    EXPECT_TRUE(bitmap.DeleteObject());
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    // The wrapper is empty after the first deletion, so a second one reports failure.
    EXPECT_FALSE(bitmap.DeleteObject());

    // A font may sit in several contexts; it can go once it is in none.
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "SansSerif"));
    CFont* pOld1 = dc1.SelectObject(&font);
    CFont* pOld2 = dc2.SelectObject(&font);
    EXPECT_FALSE(font.DeleteObject());
    dc1.SelectObject(pOld1);
    // One context has let go but dc2 still holds the font, so being selected has to be tracked
    // across all contexts and not as a single yes or no.
    EXPECT_FALSE(font.DeleteObject());
    dc2.SelectObject(pOld2);
    EXPECT_TRUE(font.DeleteObject());

    // Deleting a context lets go of what it held.
    CBitmap held;
    ASSERT_TRUE(held.CreateCompatibleBitmap(nullptr, 3, 3));
    dc1.SelectObject(&held);
    EXPECT_FALSE(held.DeleteObject());
    EXPECT_TRUE(dc1.DeleteDC());
    // The context is gone after the first call, so the second has nothing to delete.
    EXPECT_FALSE(dc1.DeleteDC());
    EXPECT_TRUE(held.DeleteObject());
}

TEST_F(GdiTest, LiveCountFollowsCreationAndDeletion) {
    const int nStart = platform::LiveGdiObjectCount();
    {
        CBitmap bitmap;
        // The bitmap is never deleted by hand: the check after the block shows that its destructor
        // frees it.
        bitmap.CreateCompatibleBitmap(nullptr, 4, 4);
        EXPECT_EQ(platform::LiveGdiObjectCount(), nStart + 1);
        CFont font;
        font.CreatePointFont(100, "SansSerif");
        EXPECT_EQ(platform::LiveGdiObjectCount(), nStart + 2);
        EXPECT_TRUE(font.DeleteObject());
        EXPECT_EQ(platform::LiveGdiObjectCount(), nStart + 1);
    }
    EXPECT_EQ(platform::LiveGdiObjectCount(), nStart);

    // The drawing of one paint, many times over.
    auto surface = MakeSurface(64, 64);
    // Taken once the surface exists but before the tile, so the tile has to be deleted by hand
    // before the final comparison.
    const int nBefore = platform::LiveGdiObjectCount();
    CBitmap tile;
    ASSERT_TRUE(tile.CreateCompatibleBitmap(nullptr, 32, 32));
    // With 300 rounds, even one object left behind per round puts the count off by 300.
    for (int i = 0; i < 300; ++i) {
        CFont font;
        font.CreatePointFont(100, "SansSerif", &surface->dc);
        CFont* pOldFont = surface->dc.SelectObject(&font);
        surface->dc.TextOut(0, 0, "1", 1);
        surface->dc.SelectObject(pOldFont);
        CDC temp;
        temp.CreateCompatibleDC(&surface->dc);
        CBitmap* pOld = temp.SelectObject(&tile);
        // The offset is at most 31, so the copy ends by column 63 and stays on the 64-pixel
        // surface.
        surface->dc.BitBlt(i % 32, 0, 32, 32, &temp, 0, 0, SRCCOPY);
        temp.SelectObject(pOld);
        // The order matters: tile and font are selected out before anything is deleted, as
        // DeleteObject refuses an object still in use.
        temp.DeleteDC();
        font.DeleteObject();
    }
    tile.DeleteObject();
    EXPECT_EQ(platform::LiveGdiObjectCount(), nBefore);
}

TEST_F(GdiTest, WrapperDestroyedWhileSelectedIsFreedWhenSelectedOut) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // Declared outside the block because it is needed after the bitmap's wrapper is gone.
    CBitmap* pDefault = nullptr;
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 5, 5));
        pDefault = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 5, 5, kRed);
    }
    // The context still draws into it, then frees it when it lets go.
    EXPECT_EQ(dc.GetPixel(4, 4), kRed);
    // The replaced bitmap has no wrapper left to point to, so null here does not mean failure: the
    // next check sees the default bitmap selected. TearDown's count shows that the old bitmap was
    // freed.
    EXPECT_EQ(dc.SelectObject(pDefault), nullptr) << "its wrapper is gone";
    EXPECT_EQ(dc.GetPixel(0, 0), kBlack);
}

TEST_F(GdiTest, LoadBitmapGivesEachWrapperItsOwnPicture) {
    CBitmap a, b;
    ASSERT_TRUE(a.LoadBitmap(IDB_RESTART));
    ASSERT_TRUE(b.LoadBitmap(IDB_RESTART));
    // The failed load must leave the first picture in place, which the size checked below
    // confirms.
    EXPECT_FALSE(a.LoadBitmap(IDB_LEFT)) << "a wrapper holds one bitmap";
    BITMAP bm{};
    a.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 128);
    EXPECT_EQ(bm.bmHeight, 32);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9999));
    EXPECT_EQ(missing.GetSafeHandle(), nullptr);

    // Drawing into one copy leaves the other as it was.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* pDefault = dc.SelectObject(&a);
    // Read before the fill, to compare with the same pixel of b afterwards.
    COLORREF original = dc.GetPixel(64, 16);
    dc.FillSolidRect(0, 0, 128, 32, RGB(1, 2, 3));
    dc.SelectObject(&b);
    EXPECT_EQ(dc.GetPixel(64, 16), original);
    // Without this the comparison above would prove nothing if the picture happened to have the
    // fill colour there.
    EXPECT_NE(original, RGB(1, 2, 3));
    dc.SelectObject(pDefault);
    // Reads the Qt image behind the bitmap directly: the fill went into a's own pixels and stays
    // there after a is selected out.
    EXPECT_EQ(platform::qt::ImageOf(a).pixel(0, 0), qRgb(1, 2, 3));
}

// A widget that paints through a painting context, as WM_PAINT does.
class CDrawnWidget : public QWidget {
protected:
    // Composes a small picture in a memory context and copies it to the window in one go. The
    // surface is made from the window's context, since mem with its default bitmap would give a
    // monochrome one.
    void paintEvent(QPaintEvent*) override {
        CDC window;
        window.Attach(platform::qt::CreateWindowDc(this, true));
        CDC mem;
        mem.CreateCompatibleDC(&window);
        CBitmap surface;
        surface.CreateCompatibleBitmap(&window, 20, 10);
        CBitmap* pOld = mem.SelectObject(&surface);
        mem.FillSolidRect(0, 0, 20, 10, kBlue);
        mem.FillSolidRect(5, 5, 2, 2, kRed);
        // Covers the whole widget, so it has to come before the copy or it would wipe it out.
        window.FillSolidRect(0, 0, width(), height(), kGreen);
        window.BitBlt(3, 2, 20, 10, &mem, 0, 0, SRCCOPY);
        mem.SelectObject(pOld);
        // Detaching takes the context back out of the wrapper, so it can be destroyed the way it
        // was made, before the paint event ends.
        platform::qt::DestroyWindowDc(window.Detach());
    }
};

TEST_F(GdiTest, PaintingContextDrawsOnTheWidget) {
    CDrawnWidget widget;
    widget.resize(40, 30);
    // grab() runs paintEvent into a pixmap, so the widget need not be shown.
    QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 255, 0));
    // The copy starts at (3,2), so the red square at (5,5) lands on (8,7) and the last blue pixel
    // is (22,11), from 3 + 20 - 1 and 2 + 10 - 1. (23,12) is just past it and shows the green
    // fill.
    EXPECT_EQ(shot.pixel(3, 2), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(8, 7), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(22, 11), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(23, 12), qRgb(0, 255, 0));
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the tests run: some create widgets, and Qt needs its application object
    // before the first one.
    platform::testing::InitOffscreen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
