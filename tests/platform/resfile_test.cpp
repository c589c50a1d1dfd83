// The resource reader on small hand-made files: each picture format, strings,
// menus, dialog templates, icons, and damaged input of every kind.
#include "platform/resfile/resfile.h"

#include "res_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::res::DialogTemplate;
using platform::res::Image;
using platform::res::MenuItem;
using platform::res::ResourceFile;
using zunt_test::Bytes;
using zunt_test::CByteWriter;
using zunt_test::Concat;
using zunt_test::CResBuilder;
using zunt_test::InfoHeader;

namespace {

// Decoded pixels hold alpha in the highest byte, then red, green and blue. The bitmaps below store
// blue first, so a red pixel is written as 0, 0, 255 there and expected as 0xFFFF0000.
constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF,
                        K = 0xFF000000;
// Palette entries are blue, green, red, reserved.
const Bytes kPaletteKRGB = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};

// A parsed file together with the bytes it reads from, which must outlive it.
class CParsed {
public:
    // The bytes are copied because callers pass a reference into a temporary builder that is gone
    // after the declaration. The copy is on the heap, so its address would hold even if this
    // object were moved.
    explicit CParsed(const Bytes& bytes)
        : m_bytes(std::make_unique<Bytes>(bytes)),
          m_file(ResourceFile::Parse(m_bytes->data(), m_bytes->size())) {}
    // The two operators below dereference the file unchecked, so a test asserts this before it
    // uses them.
    bool Ok() const { return m_file.has_value(); }
    const ResourceFile* operator->() const { return &*m_file; }
    const ResourceFile& operator*() const { return *m_file; }

private:
    // The order of these two members matters: the bytes must be set up before m_file parses them,
    // and they are destroyed after it.
    std::unique_ptr<Bytes> m_bytes;
    std::optional<ResourceFile> m_file;
};

// Each picture is 3 by 2, so that every row needs padding; the expected
// pixels are listed top row first.
struct DibCase {
    const char* name;
    Bytes dib;
    // These are listed top row first even where the bitmap stores its bottom row first, so a
    // reader that forgets to flip the rows fails.
    std::vector<std::uint32_t> expected;
};

// The cases cover each depth, both row orders, colour masks and palette numbers out of range. Most
// have distinct colours in neighbouring places, so swapped channels or rows show up.
std::vector<DibCase> DibCases() {
    // Rows are padded to four bytes and the leftmost pixel sits in the highest bits. In the first
    // case 0x20 is 001, the bottom row black, black, white, and 0xA0 is 101, the top row white,
    // black, white. In the second, 0x12 0x30 gives the palette numbers 1, 2, 3, which are red,
    // green, blue. With 16 bits, 0x7C00 has the five red bits set, and a full channel of 31 must
    // widen to 255, not to 248.
    return {
        {"1-bit bottom-up",
         Concat({InfoHeader(3, 2, 1),
                 {0, 0, 0, 0, 255, 255, 255, 0},
                 {0x20, 0, 0, 0},
                 {0xA0, 0, 0, 0}}),
         {W, K, W, K, K, W}},
        {"4-bit bottom-up, high nibble first",
         Concat({InfoHeader(3, 2, 4, 0, 4), kPaletteKRGB, {0x30, 0x10, 0, 0}, {0x12, 0x30, 0, 0}}),
         {R, G, B, B, K, R}},
        {"8-bit top-down",
         Concat({InfoHeader(3, -2, 8, 0, 4), kPaletteKRGB, {3, 2, 1, 0}, {0, 1, 0, 0}}),
         {B, G, R, K, R, K}},
        {"8-bit index past the palette reads black",
         Concat({InfoHeader(3, -2, 8, 0, 4), kPaletteKRGB, {9, 1, 2, 0}, {3, 255, 0, 0}}),
         {K, R, G, B, K, K}},
        {"16-bit 5-5-5",
         Concat({InfoHeader(3, -2, 16),
                 {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0},
                 {0xFF, 0x7F, 0x00, 0x00, 0x00, 0x7C, 0, 0}}),
         {R, G, B, W, K, R}},
        {"16-bit 5-6-5 masks",
         Concat({InfoHeader(3, -2, 16, 3),
                 {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
                 {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0},
                 {0xFF, 0xFF, 0x00, 0x00, 0x00, 0xF8, 0, 0}}),
         {R, G, B, W, K, R}},
        {"24-bit bottom-up",
         Concat({InfoHeader(3, 2, 24),
                 {255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0},
                 {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}}),
         {R, G, B, W, K, R}},
        {"32-bit, fourth byte ignored",
         Concat({InfoHeader(3, -2, 32),
                 {0, 0, 255, 0, 0, 255, 0, 0x12, 255, 0, 0, 0},
                 {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0}}),
         {R, G, B, W, K, R}},
    };
}

TEST(ResFileBitmap, DecodesEachPixelFormat) {
    for (const DibCase& c : DibCases()) {
        SCOPED_TRACE(c.name);
        CParsed file(CResBuilder().Entry(RT_BITMAP, 7, c.dib).Get());
        ASSERT_TRUE(file.Ok());
        std::optional<Image> image = file->Bitmap(7);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(image->pixels, c.expected);
        // A number that is not in the file gives nothing, which also shows that the lookup goes by
        // number and does not just take the first bitmap.
        EXPECT_FALSE(file->Bitmap(8).has_value());
    }
}

// Builds an icon group: a header with type 1 for icons and the count, then 14 bytes for each
// image, the last two being its number. The size and depth are the same for each image whatever it
// really holds, so a test can tell whether the reader takes them from here or from the image.
Bytes GroupIcon(std::initializer_list<std::uint16_t> iconIds) {
    CByteWriter w;
    w.U16(0).U16(1).U16(std::uint32_t(iconIds.size()));
    for (std::uint16_t id : iconIds)
        w.U8(2).U8(2).U8(0).U8(0).U16(1).U16(24).U32(0).U16(id);
    return w.Get();
}

// An icon's header gives twice the picture's height, because the mask rows follow the colour rows.
// Both parts start with the bottom row: in the first image the mask byte 0x40 is 01 and hides the
// bottom right pixel, then 0x80 is 10 and hides the top left one.
TEST(ResFileIcon, MaskMakesPixelsTransparentUnlessTheColoursCarryAlpha) {
    // 2 by 2, 24-bit: top row blue, white; bottom row red, green. The mask
    // hides the top-left and bottom-right pixels.
    Bytes colour24 = Concat({InfoHeader(2, 4, 24),
                             {0, 0, 255, 0, 255, 0, 0, 0},
                             {255, 0, 0, 255, 255, 255, 0, 0},
                             {0x40, 0, 0, 0},
                             {0x80, 0, 0, 0}});
    // 1 by 1, 32-bit with half alpha: the mask bit is set but not used.
    Bytes colour32 = Concat({InfoHeader(1, 2, 32), {0x10, 0x20, 0x30, 0x80}, {0x80, 0, 0, 0}});
    // The signature alone is enough to mark the image as PNG; no picture data follows it.
    Bytes png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    CParsed file(CResBuilder()
                     .Entry(RT_ICON, 1, colour24)
                     .Entry(RT_ICON, 2, colour32)
                     .Entry(RT_ICON, 3, png)
                     .Entry(RT_GROUP_ICON, 128, GroupIcon({1, 2, 3, 9}))
                     .Get());
    ASSERT_TRUE(file.Ok());
    std::vector<platform::res::IconImage> icons = file->Icon(128);
    ASSERT_EQ(icons.size(), 2u); // the PNG image and the missing id 9 are left out
    EXPECT_EQ(icons[0].width, 2);
    EXPECT_EQ(icons[0].height, 2);
    EXPECT_EQ(icons[0].bitCount, 24);
    // A masked pixel loses its alpha but keeps its colour, so blue becomes 0x000000FF.
    EXPECT_EQ(icons[0].image.pixels,
              (std::vector<std::uint32_t>{B & 0xFFFFFF, W, R, G & 0xFFFFFF}));
    // The group entry says 24 bits for this image, so 32 can come just from the image's own
    // header.
    EXPECT_EQ(icons[1].bitCount, 32);
    // The bytes 0x10, 0x20, 0x30, 0x80 are blue, green, red and alpha. The alpha of 0x80 stays
    // although the mask bit is set.
    EXPECT_EQ(icons[1].image.pixels, (std::vector<std::uint32_t>{0x80302010}));
    EXPECT_TRUE(file->Icon(129).empty());
}

// Writes the sixteen slots of a bundle, each a length followed by that many UTF-16 units without a
// terminator. Slots without a text get length 0, so that those after them keep their place; texts
// beyond the sixteenth are dropped.
Bytes StringBundle(const std::vector<std::string>& texts) {
    CByteWriter w;
    for (int i = 0; i < 16; ++i) {
        std::string text = i < int(texts.size()) ? texts[std::size_t(i)] : "";
        w.U16(std::uint32_t(text.size()));
        for (char c : text)
            w.U16(std::uint8_t(c));
    }
    return w.Get();
}

// A string's bundle is its number divided by 16, plus 1, and the remainder is its slot: 130 / 16 +
// 1 = 9 with slot 2. Number 100 belongs to bundle 7, which this file does not have.
TEST(ResFileString, FindsTheStringInItsBundleOfSixteen) {
    // Bundle 9 holds ids 128 to 143; id 129 is empty, which means no string.
    CByteWriter nonAscii;
    // The length counts UTF-16 units, and the slots after these three are missing altogether,
    // unlike in StringBundle.
    nonAscii.U16(3).U16(0x00E9).U16(0x20AC).U16(0xD800); // é, €, an unpaired surrogate
    CParsed file(CResBuilder()
                     .Entry(RT_STRING, 9, StringBundle({"Zunt", "", "Two"}))
                     .Entry(RT_STRING, 1, nonAscii.Get())
                     .Get());
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file->String(128), "Zunt");
    EXPECT_FALSE(file->String(129).has_value());
    EXPECT_EQ(file->String(130), "Two");
    EXPECT_FALSE(file->String(143).has_value());
    EXPECT_FALSE(file->String(100).has_value());
    // Strings come back as UTF-8: two bytes for the first character, three for the second, and the
    // replacement character U+FFFD for the surrogate that has no partner.
    EXPECT_EQ(file->String(0), "\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD");
    EXPECT_FALSE(file->String(1).has_value()); // the bundle ends after the first string
}

// In the flags 0x10 marks a popup, 0x80 the last entry of its level and 0x01 a greyed one. A popup
// has no id, so its text follows the flags directly, while a plain item has its id in between.
TEST(ResFileMenu, ReadsNestedPopupsFlagsAndIds) {
    CByteWriter w;
    // These are the version and the count of extra header bytes to skip, both 0 here.
    w.U16(0).U16(0);
    w.U16(0x10).Wide("&File");
    w.U16(0x01).U16(10).Wide("&Open");
    // This popup is the last entry of the first menu. When its one item ends the inner level, the
    // outer level ends with it, and the next entry belongs to the menu bar.
    w.U16(0x10 | 0x80).Wide("Recent");
    w.U16(0x80).U16(11).Wide("One");
    w.U16(0x10 | 0x80).Wide("&Help");
    w.U16(0x80).U16(12).Wide("About");
    CParsed file(CResBuilder().Entry(RT_MENU, 5, w.Get()).Get());
    ASSERT_TRUE(file.Ok());
    std::optional<std::vector<MenuItem>> menu = file->Menu(5);
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->size(), 2u);
    // Index 0 is the first entry of the bar; the nested popup is reached through its items and
    // must not appear as a further entry beside it.
    const MenuItem& fileMenu = (*menu)[0];
    EXPECT_TRUE(fileMenu.popup);
    EXPECT_EQ(fileMenu.text, "&File");
    ASSERT_EQ(fileMenu.items.size(), 2u);
    EXPECT_EQ(fileMenu.items[0].text, "&Open");
    EXPECT_EQ(fileMenu.items[0].id, 10u);
    EXPECT_TRUE(fileMenu.items[0].grayed);
    EXPECT_FALSE(fileMenu.items[0].popup);
    ASSERT_EQ(fileMenu.items[1].items.size(), 1u);
    EXPECT_EQ(fileMenu.items[1].items[0].id, 11u);
    EXPECT_EQ((*menu)[1].text, "&Help");
    EXPECT_FALSE((*menu)[1].grayed);
    EXPECT_EQ((*menu)[1].items[0].id, 12u);
}

// Builds an extended template with two items: a button with a class number and a text, and one
// with a class name, a numbered title and creation data. Some damage cases cut or patch it at
// fixed offsets, so a change of layout here has to be carried over to them.
Bytes ExtendedDialog() {
    CByteWriter w;
    // The version 1 and the marker 0xFFFF tell this form from the classic one. The item count
    // comes last and lies at byte 16, after 2 + 2 + 4 + 4 + 4 bytes.
    w.U16(1).U16(0xFFFF).U32(0).U32(0x200).U32(0x80C800C8).U16(2);
    w.U16(0).U16(0).U16(133).U16(74);
    // The two zeros mean no menu and the default window class. The caption starts at byte 30;
    // after it come the point size, weight, italic flag, character set and typeface.
    w.U16(0).U16(0).Wide("About").U16(8).U16(400).U8(1).U8(1).Wide("MS Shell Dlg");
    // Each item starts on a multiple of four bytes. The id is 32 bits wide in this form.
    w.AlignDword().U32(0).U32(0).U32(0x50000001).U16(40).U16(41).U16(50).U16(26).U32(1);
    // After 0xFFFF a class is given by number, 0x80 being the button. The closing 0 says that no
    // creation data follows.
    w.U16(0xFFFF).U16(0x80).Wide("&OK").U16(0);
    w.AlignDword().U32(0).U32(0).U32(0x50000003).U16(7).U16(15).U16(21).U16(20).U32(0xFFFFFFFF);
    // Here 0xFFFF stands before a title given by number, 128. The last four bytes are the size of
    // the creation data, 2, and the data itself, which the reader has to step over.
    w.Wide("MyClass").U16(0xFFFF).U16(128).U16(2).U16(0xABCD);
    return w.Get();
}

// Builds the older form: the style comes first, there is no version or marker, the font has just a
// size and a typeface, and item ids are 16 bits wide.
Bytes ClassicDialog() {
    CByteWriter w;
    // The count of 1 is followed by the position. 0xFFF6 is -10 as a signed 16-bit number, which
    // shows whether coordinates are read with their sign.
    w.U32(0x80C80040).U32(0).U16(1).U16(1).U16(0xFFF6).U16(100).U16(50);
    w.U16(0).U16(0).Wide("Old").U16(9).Wide("Tahoma");
    w.AlignDword().U32(0x50000000).U32(0).U16(1).U16(2).U16(3).U16(4).U16(0xFFFF);
    // Class number 0x82 is the static control.
    w.U16(0xFFFF).U16(0x82).Wide("Hi").U16(0);
    return w.Get();
}

TEST(ResFileDialog, ReadsExtendedAndClassicTemplates) {
    CParsed file(CResBuilder()
                     .Entry(RT_DIALOG, 100, ExtendedDialog())
                     .Entry(RT_DIALOG, 101, ClassicDialog())
                     .Get());
    ASSERT_TRUE(file.Ok());

    std::optional<DialogTemplate> ex = file->Dialog(100);
    ASSERT_TRUE(ex.has_value());
    EXPECT_TRUE(ex->extended);
    EXPECT_EQ(ex->style, 0x80C800C8u);
    EXPECT_EQ(ex->exStyle, 0x200u);
    EXPECT_EQ(ex->cx, 133);
    EXPECT_EQ(ex->cy, 74);
    EXPECT_EQ(ex->caption, "About");
    EXPECT_EQ(ex->pointSize, 8);
    EXPECT_EQ(ex->weight, 400);
    EXPECT_TRUE(ex->italic);
    EXPECT_EQ(ex->typeface, "MS Shell Dlg");
    ASSERT_EQ(ex->items.size(), 2u);
    EXPECT_EQ(ex->items[0].windowClass, "BUTTON");
    EXPECT_EQ(ex->items[0].text, "&OK");
    EXPECT_EQ(ex->items[0].id, 1);
    EXPECT_EQ(ex->items[0].style, 0x50000001u);
    EXPECT_EQ(ex->items[0].x, 40);
    EXPECT_EQ(ex->items[0].cy, 26);
    EXPECT_EQ(ex->items[1].windowClass, "MyClass");
    // The id was written as 0xFFFFFFFF in 32 bits. The classic item has 0xFFFF in 16 bits, and
    // both must come out as -1.
    EXPECT_EQ(ex->items[1].id, -1);
    EXPECT_EQ(ex->items[1].textOrdinal, 128);
    // A title is either a text or a number: with a number the text stays empty, and with a text
    // the number is -1, as the classic item shows.
    EXPECT_EQ(ex->items[1].text, "");

    std::optional<DialogTemplate> classic = file->Dialog(101);
    ASSERT_TRUE(classic.has_value());
    EXPECT_FALSE(classic->extended);
    EXPECT_EQ(classic->x, 1);
    EXPECT_EQ(classic->y, -10);
    EXPECT_EQ(classic->caption, "Old");
    EXPECT_EQ(classic->pointSize, 9);
    EXPECT_EQ(classic->typeface, "Tahoma");
    ASSERT_EQ(classic->items.size(), 1u);
    EXPECT_EQ(classic->items[0].windowClass, "STATIC");
    EXPECT_EQ(classic->items[0].id, -1);
    EXPECT_EQ(classic->items[0].text, "Hi");
    EXPECT_EQ(classic->items[0].textOrdinal, -1);
}

// Three entries share the number 1, so the type decides which are candidates. The named one
// carries its type as text and cannot match a numeric type.
TEST(ResFileRaw, ReturnsTheBytesAndSkipsNamedEntries) {
    CParsed file(CResBuilder()
                     .NamedEntry("PNG", 1, {1, 2, 3})
                     .Entry(RT_MANIFEST, 1, {'<', 'x', '/', '>', 0})
                     .Entry(RT_MANIFEST, 1, {'n', 'o'})
                     .Get());
    ASSERT_TRUE(file.Ok());
    // The length is passed because the data ends in a zero byte, which a plain literal would drop
    // from the comparison. Raw has to return it as stored.
    EXPECT_EQ(file->Raw(RT_MANIFEST, 1), std::string("<x/>\0", 5)); // the first of two wins
    EXPECT_FALSE(file->Raw(RT_MANIFEST, 2).has_value());
    // Four entries were written: the leading empty one, the named one and two manifests. The list
    // holds just the manifests.
    EXPECT_EQ(file->Entries().size(), 2u);
}

// Damage to the file's own structure: Parse refuses the whole file.
struct FileCase {
    const char* name;
    // A function builds the bytes when the case runs, which gives room for cases that need several
    // steps.
    std::function<Bytes()> make;
};

// The file is 72 bytes long: 32 for the empty entry, a header of 32, 5 bytes of data and 3 of
// padding. The offsets in the damage cases rest on this layout.
Bytes ValidFile() {
    return CResBuilder().Entry(RT_MANIFEST, 1, {1, 2, 3, 4, 5}).Get();
}

// The size must not exceed the length of the given bytes, as the range is taken without a check.
Bytes Truncated(const Bytes& bytes, std::size_t size) {
    return Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
}

// Overwrites four bytes in place, lowest first, in its own copy of the data. The offset must leave
// four bytes before the end.
Bytes WithU32(Bytes bytes, std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    return bytes;
}

// The second header runs from 32 to 64 and its data to 69, so a cut at 50 falls in the header and
// one at 66 in the data. A data size of 9 would end at 73, one byte past the file. The absurd
// sizes are near the top of 32 bits, where adding an offset or rounding up to four could wrap
// around to a small number.
TEST(ResFileParse, RejectsDamagedFilesWithoutReadingPastThem) {
    // The second entry starts at 32: its data size at 32, header size at 36.
    const FileCase cases[] = {
        {"empty", [] { return Bytes{}; }},
        {"a header cut short", [] { return Truncated(ValidFile(), 7); }},
        {"an entry cut inside its header", [] { return Truncated(ValidFile(), 50); }},
        {"an entry cut inside its data", [] { return Truncated(ValidFile(), 66); }},
        {"no leading empty entry",
         [] {
             // Without its first 32 bytes the file starts with a real entry, which is sound in
             // itself.
             Bytes b = ValidFile();
             return Bytes(b.begin() + 32, b.end());
         }},
        {"header size below the minimum", [] { return WithU32(ValidFile(), 36, 16); }},
        {"header size past the end", [] { return WithU32(ValidFile(), 36, 0x1000); }},
        {"header size absurd", [] { return WithU32(ValidFile(), 36, 0xFFFFFFF0); }},
        {"data size past the end", [] { return WithU32(ValidFile(), 32, 9); }},
        {"data size absurd", [] { return WithU32(ValidFile(), 32, 0xFFFFFFFC); }},
        {"type name unterminated inside the header",
         [] {
             Bytes b = ValidFile();
             // The type starts at 40, after the two sizes. Letters up to the end of the header
             // leave no zero to end the name, and the first unit no longer says that a number
             // follows.
             for (std::size_t i = 40; i < 64; ++i)
                 b[i] = 'A';
             return b;
         }},
        {"stray bytes after the last entry",
         [] {
             // The file was already padded to four bytes, so these six begin a further entry and
             // are too few for its header.
             Bytes b = ValidFile();
             b.insert(b.end(), {1, 2, 3, 4, 5, 6});
             return b;
         }},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.make();
        // A copy of exactly the right size lets a sanitizer see any overread.
        std::vector<std::uint8_t> exact(bytes);
        EXPECT_FALSE(ResourceFile::Parse(exact.data(), exact.size()).has_value());
    }
    // An empty range without a pointer has to be refused like an empty file, not read.
    EXPECT_FALSE(ResourceFile::Parse(nullptr, 0).has_value());
    // The undamaged file must parse, or the refusals above could come from something other than
    // the damage.
    Bytes valid = ValidFile();
    EXPECT_TRUE(ResourceFile::Parse(valid.data(), valid.size()).has_value());
}

// A sound file whose resource is damaged: that resource reads as absent.
struct ResourceCase {
    const char* name;
    UINT type;
    Bytes data;
    // Each kind of resource has its own reading method, so a case carries the one that fits its
    // type and the loop can treat them alike.
    std::function<bool(const ResourceFile&)> reads; // true when something came back
};

bool ReadsBitmap(const ResourceFile& f) {
    return f.Bitmap(1).has_value();
}
bool ReadsString(const ResourceFile& f) {
    // Number 5 is slot 5 of bundle 1, since 5 / 16 + 1 = 1, so the broken slot is reached after
    // five empty ones.
    return f.String(5).has_value();
}
bool ReadsMenu(const ResourceFile& f) {
    return f.Menu(1).has_value();
}
bool ReadsDialog(const ResourceFile& f) {
    return f.Dialog(1).has_value();
}
bool ReadsIcon(const ResourceFile& f) {
    // Icon returns a list and not an optional, so absent means empty here.
    return !f.Icon(1).empty();
}

// Each popup is marked as the last of its level, so the single item at the bottom closes them all.
// The data is complete at any depth, which leaves the depth itself as the reason to refuse it.
Bytes NestedPopups(int depth) {
    CByteWriter w;
    w.U16(0).U16(0);
    for (int i = 0; i < depth; ++i)
        w.U16(0x10 | 0x80).Wide("p");
    w.U16(0x80).U16(1).Wide("x");
    return w.Get();
}

// The offset counts from the start of the bitmap header, where 0 is the header's own size.
Bytes WithHeaderField(Bytes dib, std::size_t offset, std::uint32_t v) {
    return WithU32(std::move(dib), offset, v);
}

std::vector<ResourceCase> ResourceCases() {
    // A sound picture of one pixel: a header of 40 bytes, then one row of three colour bytes and
    // one of padding.
    Bytes dib24 = Concat({InfoHeader(1, 1, 24), {1, 2, 3, 0}});
    Bytes dialog = ExtendedDialog();
    // The bitmap cases break one rule each: two rows need 8 bytes where 4 are given, 200 palette
    // entries need 800 bytes, and one bit a pixel allows 2 colours, not 3. The most negative
    // height has no positive counterpart in 32 bits. In the string case five empty slots come
    // before a length of 50 with one character behind it. The dialog cut to 34 bytes ends two
    // letters into its caption.
    return {
        {"bitmap header cut short", RT_BITMAP, Bytes(dib24.begin(), dib24.begin() + 20),
         ReadsBitmap},
        {"bitmap rows cut short", RT_BITMAP, Concat({InfoHeader(1, 2, 24), {1, 2, 3, 0}}),
         ReadsBitmap},
        {"bitmap absurd width", RT_BITMAP, Concat({InfoHeader(0x7FFFFFFF, 1, 1), Bytes(64)}),
         ReadsBitmap},
        {"bitmap absurd area", RT_BITMAP, Concat({InfoHeader(30000, 30000, 1), Bytes(64)}),
         ReadsBitmap},
        {"bitmap height of the most negative number", RT_BITMAP,
         Concat({InfoHeader(1, INT32_MIN, 24), {1, 2, 3, 0}}), ReadsBitmap},
        {"bitmap zero width", RT_BITMAP, Concat({InfoHeader(0, 1, 24), {1, 2, 3, 0}}), ReadsBitmap},
        {"bitmap header size absurd", RT_BITMAP, WithHeaderField(dib24, 0, 0xFFFFFFFF),
         ReadsBitmap},
        {"bitmap palette past the end", RT_BITMAP,
         Concat({InfoHeader(1, 1, 8, 0, 200), {0, 0, 0, 0}}), ReadsBitmap},
        {"bitmap unused palette of absurd size", RT_BITMAP,
         Concat({InfoHeader(1, 1, 24, 0, 0x7FFFFFFF), {1, 2, 3, 0}}), ReadsBitmap},
        {"bitmap palette larger than its depth", RT_BITMAP,
         Concat({InfoHeader(1, 1, 1, 0, 3), Bytes(16)}), ReadsBitmap},
        {"bitmap run-length compressed", RT_BITMAP, Concat({InfoHeader(1, 1, 8, 1), Bytes(1028)}),
         ReadsBitmap},
        {"bitmap of 7 bits a pixel", RT_BITMAP, Concat({InfoHeader(1, 1, 7), Bytes(64)}),
         ReadsBitmap},
        {"bitmap colour masks missing", RT_BITMAP, Concat({InfoHeader(1, 1, 32, 3), {1, 2}}),
         ReadsBitmap},
        {"string count past the end",
         RT_STRING,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 'a', 0},
         ReadsString},
        {"menu without an end", RT_MENU, {0, 0, 0, 0, 0, 0, 1, 0, 'x', 0, 0, 0}, ReadsMenu},
        {"menu text unterminated", RT_MENU, {0, 0, 0, 0, 0x80, 0, 1, 0, 'x', 0}, ReadsMenu},
        {"menu header offset past the end", RT_MENU, {0, 0, 0xFF, 0x7F}, ReadsMenu},
        {"menu nested deeper than any real one", RT_MENU, NestedPopups(5000), ReadsMenu},
        {"dialog cut inside an item", RT_DIALOG, Bytes(dialog.begin(), dialog.end() - 8),
         ReadsDialog},
        {"dialog creation data past the end", RT_DIALOG,
         Concat({Bytes(dialog.begin(), dialog.end() - 4), {0xFF, 0x7F}}), ReadsDialog},
        {"dialog with more items than it holds", RT_DIALOG,
         [&] {
             Bytes b = dialog;
             // Byte 16 is the low byte of the item count, raised from 2 to 3 while the data still
             // ends after the second item.
             b[16] = 3;
             return b;
         }(),
         ReadsDialog},
        {"dialog caption unterminated", RT_DIALOG, Bytes(dialog.begin(), dialog.begin() + 34),
         ReadsDialog},
        {"icon group of a cursor", RT_GROUP_ICON, {0, 0, 2, 0, 1, 0}, ReadsIcon},
        {"icon group cut short", RT_GROUP_ICON, {0, 0, 1, 0}, ReadsIcon},
    };
}

TEST(ResFileResources, DamagedResourcesReadAsAbsent) {
    // The icon group cases point at a sound icon; the group itself is broken.
    Bytes icon = Concat({InfoHeader(1, 2, 24), {1, 2, 3, 0}, {0, 0, 0, 0}});
    // The sound icon is in the file for each case and has the same number as the damaged resource.
    // They do not clash, because entries are told apart by type first.
    for (const ResourceCase& c : ResourceCases()) {
        SCOPED_TRACE(c.name);
        // Every resource is number 1; string 5 lives in bundle 1.
        Bytes bytes =
            CResBuilder().Entry(RT_ICON, 1, icon).Entry(std::uint16_t(c.type), 1, c.data).Get();
        // A vector of exactly this size has no spare room behind the last byte, so a read past the
        // end can be noticed by a sanitizer.
        std::vector<std::uint8_t> exact(bytes);
        std::optional<ResourceFile> file = ResourceFile::Parse(exact.data(), exact.size());
        // The file has to parse although a resource in it is broken: the entry sizes are right,
        // and the contents are looked at when the resource is asked for.
        ASSERT_TRUE(file.has_value());
        EXPECT_FALSE(c.reads(*file));
    }
}

TEST(ResFileResources, IconGroupSkipsDamagedImagesAndKeepsTheRest) {
    // A height of 2 means one colour row and one mask row, four bytes each.
    Bytes good = Concat({InfoHeader(1, 2, 24), {1, 2, 3, 0}, {0, 0, 0, 0}});
    // A height of 3 cannot be split into equal colour and mask parts. The 24 bytes are more than
    // three rows need, so the height is the one thing wrong.
    Bytes oddHeight = Concat({InfoHeader(1, 3, 24), Bytes(24)});
    // The header promises a mask row, but the data ends after the colour row.
    Bytes noMask = Concat({InfoHeader(1, 2, 24), {1, 2, 3, 0}});
    // The damaged images come before the good one in the group, so a reader that stopped at the
    // first failure would return nothing.
    CParsed file(CResBuilder()
                     .Entry(RT_ICON, 1, oddHeight)
                     .Entry(RT_ICON, 2, noMask)
                     .Entry(RT_ICON, 3, good)
                     .Entry(RT_GROUP_ICON, 1, GroupIcon({1, 2, 3}))
                     .Get());
    ASSERT_TRUE(file.Ok());
    std::vector<platform::res::IconImage> icons = file->Icon(1);
    ASSERT_EQ(icons.size(), 1u);
    // The bytes 1, 2, 3 are blue, green and red, and the clear mask bit makes the pixel opaque,
    // which gives 0xFF030201.
    EXPECT_EQ(icons[0].image.pixels, (std::vector<std::uint32_t>{0xFF030201}));
}

} // namespace
