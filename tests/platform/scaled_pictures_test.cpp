// Choosing a picture for a pixel ratio among the scales drawn, and the smooth
// resize that bridges the ratios between them.
#include "platform/resfile/scaled_pictures.h"

#include "res_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using platform::res::Image;
using platform::res::ResizeSmooth;
using platform::res::ResourceFile;
using platform::res::ScaledPictures;
using zunt_test::Bytes;
using zunt_test::CByteWriter;
using zunt_test::CResBuilder;

namespace {

constexpr std::uint16_t kBitmap = 2;

// A 24-bit bitmap of one grey level, which survives any resize unchanged and
// so tells which scale's file a picture came from.
Bytes GreyDib(int width, int height, std::uint8_t grey) {
    CByteWriter w;
    w.Raw(zunt_test::InfoHeader(width, height, 24));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            w.U8(grey).U8(grey).U8(grey);
        for (int pad = (3 * width) % 4; pad != 0 && pad < 4; ++pad)
            w.U8(0);
    }
    return w.Get();
}

ResourceFile Parsed(const Bytes& bytes) {
    return *ResourceFile::Parse(bytes.data(), bytes.size());
}

Image Row(std::initializer_list<std::uint32_t> pixels) {
    Image image;
    image.width = int(pixels.size());
    image.height = 1;
    image.pixels = pixels;
    return image;
}

// Picture 1 drawn at every scale, each in a grey of its own (10 at 1x, 15 at
// 1.5x, 20 at 2x, 30 at 3x); picture 2 only at 1x and 3x; picture 3 only at
// 1.5x.
class ScaledPicturesTest : public ::testing::Test {
protected:
    ScaledPicturesTest()
        : m_base(CResBuilder()
                     .Entry(kBitmap, 1, GreyDib(4, 2, 10))
                     .Entry(kBitmap, 2, GreyDib(4, 2, 10))
                     .Get()),
          m_150(CResBuilder()
                    .Entry(kBitmap, 1, GreyDib(6, 3, 15))
                    .Entry(kBitmap, 3, GreyDib(6, 3, 15))
                    .Get()),
          m_200(CResBuilder().Entry(kBitmap, 1, GreyDib(8, 4, 20)).Get()),
          m_300(CResBuilder()
                    .Entry(kBitmap, 1, GreyDib(12, 6, 30))
                    .Entry(kBitmap, 2, GreyDib(12, 6, 30))
                    .Get()),
          m_files{Parsed(m_base), Parsed(m_150), Parsed(m_200), Parsed(m_300)},
          m_pictures(m_files[0]) {
        // Added out of order: the set keeps them sorted.
        m_pictures.Add(300, m_files[3]);
        m_pictures.Add(150, m_files[1]);
        m_pictures.Add(200, m_files[2]);
    }

    Bytes m_base, m_150, m_200, m_300;
    ResourceFile m_files[4];
    ScaledPictures m_pictures;
};

TEST_F(ScaledPicturesTest, PicksTheDrawnScaleOrTheNextLargerOne) {
    struct Case {
        UINT id;
        double dRatio;
        int width, height;
        std::uint32_t grey; // which file it came from
    };
    const Case cases[] = {
        {1, 1, 4, 2, 10},
        {1, 1.5, 6, 3, 15},
        {1, 2, 8, 4, 20},
        {1, 3, 12, 6, 30},
        // Between two scales: the larger one, reduced to the ratio's size.
        {1, 1.25, 5, 3, 15},
        {1, 1.75, 7, 4, 20},
        {1, 2.5, 10, 5, 30},
        // Above the largest: the largest, enlarged; below 1x: the 1x one.
        {1, 4, 16, 8, 30},
        {1, 0.5, 2, 1, 10},
        // A scale without the picture is passed over.
        {2, 1.5, 6, 3, 30},
        {2, 2, 8, 4, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " at " << c.dRatio);
        const std::optional<Image> image = m_pictures.Bitmap(c.id, c.dRatio);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        ASSERT_EQ(image->pixels.size(), std::size_t(c.width) * std::size_t(c.height));
        for (std::uint32_t px : image->pixels)
            EXPECT_EQ(px & 0xFFFFFFu, c.grey * 0x010101u);
    }
}

TEST_F(ScaledPicturesTest, NoPictureWithoutItsOneTimesPictureOrForNoRatio) {
    EXPECT_FALSE(m_pictures.Bitmap(3, 1.5));
    EXPECT_FALSE(m_pictures.Bitmap(4, 1));
    EXPECT_FALSE(m_pictures.Bitmap(1, 0));
    EXPECT_FALSE(m_pictures.Bitmap(1, -2));
    EXPECT_EQ(m_pictures.Scales(), (std::vector<int>{150, 200, 300}));
}

TEST(ResizeSmooth, EachNewPixelAveragesTheAreaItCovers) {
    struct Case {
        const char* name;
        Image source;
        int width, height;
        std::vector<std::uint32_t> expected;
    };
    Image checker;
    checker.width = checker.height = 2;
    checker.pixels = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000};
    const Case cases[] = {
        {"halved", Row({0, 0, 0xFF, 0xFF}), 2, 1, {0, 0xFF}},
        // Three to two: the middle pixel is shared half and half.
        {"three to two", Row({0, 90, 180}), 2, 1, {30, 150}},
        {"a checker to one pixel", checker, 1, 1, {0x808080}},
        {"channels apart, alpha too", Row({0xFF0000FF, 0x00FF0000}), 1, 1, {0x80800080}},
        {"enlarged", Row({100, 200}), 4, 1, {100, 100, 200, 200}},
        {"unchanged", Row({1, 2, 3}), 3, 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image out = ResizeSmooth(c.source, c.width, c.height);
        EXPECT_EQ(out.width, c.width);
        EXPECT_EQ(out.height, c.height);
        EXPECT_EQ(out.pixels, c.expected);
    }
}

TEST(ResizeSmooth, NothingFromNothingOrToNothing) {
    EXPECT_TRUE(ResizeSmooth(Image{}, 4, 4).pixels.empty());
    EXPECT_TRUE(ResizeSmooth(Row({1, 2}), 0, 1).pixels.empty());
    Image torn = Row({1, 2});
    torn.width = 3; // more pixels claimed than held
    EXPECT_TRUE(ResizeSmooth(torn, 2, 1).pixels.empty());
}

} // namespace
