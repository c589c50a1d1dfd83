// The program's own resources read back through the resource reader: every
// picture, the icon, the menu, both dialogs, the strings, the version
// information and the manifest.
#include "platform/resfile/resfile.h"

#include "res/embedded.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <set>

using platform::res::DialogItem;
using platform::res::DialogTemplate;
using platform::res::Image;
using platform::res::MenuItem;
using platform::res::ResourceFile;

namespace {

// The file is parsed on the first call and kept in a static, so each later call gets the same
// object. The result is taken as present; ParseAsAWhole checks that with a parse of its own.
const ResourceFile& Program() {
    static const std::optional<ResourceFile> file =
        ResourceFile::Parse(zunt_res::Data(), zunt_res::Size());
    return *file;
}

// This parses afresh instead of calling Program(), so a file that is refused shows up as a failed
// expectation and not as a dereferenced empty optional.
TEST(ProgramResources, ParseAsAWhole) {
    EXPECT_TRUE(ResourceFile::Parse(zunt_res::Data(), zunt_res::Size()).has_value());
}

TEST(ProgramResources, EveryBitmapLoadsAtItsSize) {
    // The height is not listed because it is 32 for each picture; just the restart buttons are
    // wider.
    struct Picture {
        UINT id;
        int width;
    };
    const Picture pictures[] = {
        {IDB_TILE_GREEN, 32},   {IDB_TILE_WALL, 32},
        {IDB_TILE_PINK, 32},    {IDB_TILE_BLUE, 32},
        {IDB_TILE_STONE, 32},   {IDB_LEFT, 32},
        {IDB_DOWN, 32},         {IDB_RIGHT, 32},
        {IDB_UP, 32},           {IDB_UP_PRESSED, 32},
        {IDB_LEFT_PRESSED, 32}, {IDB_RIGHT_PRESSED, 32},
        {IDB_DOWN_PRESSED, 32}, {IDB_RESTART_PRESSED, 128},
        {IDB_RESTART, 128},
    };
    // The ids collected here serve the second loop, which goes the other way, from the file's
    // entries back to this list.
    std::set<UINT> ids;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.id);
        std::optional<Image> image = Program().Bitmap(p.id);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, p.width);
        EXPECT_EQ(image->height, 32);
        // One value is held for each pixel, with none of the padding a bitmap row has in the file:
        // 32 * 32 = 1024 for a tile and 128 * 32 = 4096 for a restart button.
        EXPECT_EQ(image->pixels.size(), std::size_t(p.width) * 32);
        ids.insert(p.id);
    }
    // No other bitmap hides in the file.
    for (const ResourceFile::Entry& entry : Program().Entries()) {
        // Entries of other types are passed over, since numbers are separate for each type and an
        // icon or menu may use any of them.
        if (entry.type == RT_BITMAP) {
            EXPECT_EQ(ids.count(entry.id), 1u) << entry.id;
        }
    }
}

// The files of the pictures drawn at higher scales, with their scale.
const std::vector<std::pair<int, ResourceFile>>& ScaledFiles() {
    // The lambda runs on the first call and its vector is kept for the life of the program. A file
    // that does not parse is left out without a message here; its percentage is then missing from
    // the list that EveryScaleHoldsEveryBitmapAtItsSize compares at its end.
    static const std::vector<std::pair<int, ResourceFile>> files = [] {
        std::vector<std::pair<int, ResourceFile>> parsed;
        std::size_t nCount = 0;
        const zunt_res::ScaledFile* pFiles = zunt_res::ScaledFiles(nCount);
        for (std::size_t i = 0; i < nCount; ++i)
            if (std::optional<ResourceFile> file =
                    ResourceFile::Parse(pFiles[i].pData, pFiles[i].nSize))
                parsed.emplace_back(pFiles[i].nPercent, *file);
        return parsed;
    }();
    // The vector is returned by reference and not changed again, so callers may keep pointers to
    // the files in it.
    return files;
}

TEST(ProgramResources, EveryScaleHoldsEveryBitmapAtItsSize) {
    std::vector<int> scales;
    for (const auto& [nPercent, file] : ScaledFiles()) {
        SCOPED_TRACE(nPercent);
        scales.push_back(nPercent);
        std::set<UINT> ids;
        for (const ResourceFile::Entry& entry : file.Entries())
            if (entry.type == RT_BITMAP)
                ids.insert(entry.id);
        // The program's own bitmaps set what a scaled file has to hold. Comparing the two sets
        // afterwards catches an extra bitmap in the scaled file, which the loop over the program's
        // entries would not meet.
        std::set<UINT> wanted;
        for (const ResourceFile::Entry& entry : Program().Entries()) {
            if (entry.type != RT_BITMAP)
                continue;
            wanted.insert(entry.id);
            const std::optional<Image> base = Program().Bitmap(entry.id);
            const std::optional<Image> scaled = file.Bitmap(entry.id);
            ASSERT_TRUE(base && scaled) << entry.id;
            // Both sides are multiplied out so that no division can round a wrong size into a
            // right one. A 32-pixel tile at 150 percent must be 48 wide: 48 * 100 = 32 * 150 =
            // 4800.
            EXPECT_EQ(scaled->width * 100, base->width * nPercent) << entry.id;
            EXPECT_EQ(scaled->height * 100, base->height * nPercent) << entry.id;
        }
        EXPECT_EQ(ids, wanted);
    }
    // The comparison covers the order too: the files must come from the smallest scale to the
    // largest, with none missing or doubled.
    EXPECT_EQ(scales, (std::vector<int>{150, 200, 300}));
}

TEST(ProgramResources, PressedButtonsArePinkExactlyWhereTheNormalOnesAreBlue) {
    // Pixels are alpha, red, green, blue from the highest byte down, so both colours are opaque.
    // They are compared exactly, which leaves no room for blended shades of blue.
    constexpr std::uint32_t kBlue = 0xFF0080FF, kPink = 0xFFFF0080;
    const std::pair<UINT, UINT> twins[] = {{IDB_LEFT, IDB_LEFT_PRESSED},
                                           {IDB_RIGHT, IDB_RIGHT_PRESSED},
                                           {IDB_UP, IDB_UP_PRESSED},
                                           {IDB_DOWN, IDB_DOWN_PRESSED},
                                           {IDB_RESTART, IDB_RESTART_PRESSED}};
    // The program's own file stands in as the 100 percent scale, so the same loop checks the 1x
    // pictures and the scaled ones. Pointers avoid copying the files, which live in the statics of
    // Program() and ScaledFiles().
    std::vector<std::pair<int, const ResourceFile*>> files = {{100, &Program()}};
    for (const auto& [nPercent, file] : ScaledFiles())
        files.emplace_back(nPercent, &file);
    for (const auto& [nPercent, pFile] : files)
        for (auto [normalId, pressedId] : twins) {
            SCOPED_TRACE(testing::Message() << normalId << " at " << nPercent << "%");
            std::optional<Image> normal = pFile->Bitmap(normalId);
            std::optional<Image> pressed = pFile->Bitmap(pressedId);
            ASSERT_TRUE(normal && pressed);
            // The loop indexes both pictures by the same number, so it must not start when their
            // sizes differ.
            ASSERT_EQ(normal->pixels.size(), pressed->pixels.size());
            // Counted so that the comparison cannot succeed on a picture with nothing to compare:
            // one of 32 by 32 has 1024 pixels and needs more than 128 blue ones.
            std::size_t nBlue = 0, nWhite = 0;
            for (std::size_t i = 0; i < normal->pixels.size(); ++i) {
                std::uint32_t n = normal->pixels[i], p = pressed->pixels[i];
                // The pressed picture may hold no blue anywhere. Together with the two branches
                // below, this makes recolouring blue to pink the one difference between the twins.
                EXPECT_NE(p, kBlue) << i;
                if (n == kBlue) {
                    ++nBlue;
                    EXPECT_EQ(p, kPink) << i;
                } else {
                    EXPECT_EQ(p, n) << i;
                }
                nWhite += n == 0xFFFFFFFF;
            }
            // A real picture: plenty of blue and a white outline.
            EXPECT_GT(nBlue, normal->pixels.size() / 8);
            EXPECT_GT(nWhite, 20u);
        }
}

TEST(ProgramResources, ArrowsPointTheirWay) {
    // The blue triangle's base lies on the edge opposite to where it points,
    // so that half holds more blue.
    struct Arrow {
        UINT id;
        // One of the two is 0 and picks the axis to measure along. Rows count downwards, so up is
        // -1 in dy.
        int dx, dy; // the direction it points
    };
    const Arrow arrows[] = {
        {IDB_LEFT, -1, 0}, {IDB_RIGHT, 1, 0}, {IDB_UP, 0, -1}, {IDB_DOWN, 0, 1}};
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(a.id);
        std::optional<Image> image = Program().Bitmap(a.id);
        ASSERT_TRUE(image.has_value());
        int nToward = 0, nAway = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The row length of 32 is fixed here; EveryBitmapLoadsAtItsSize is the test that
                // checks it for these pictures.
                if (image->pixels[std::size_t(y * 32 + x)] != 0xFF0080FF)
                    continue;
                // This is the signed distance from the middle in the arrow's direction. For the
                // left arrow a pixel at x = 4 gives (4 - 16) * -1 = 12 and counts as toward, while
                // x = 28 gives -12 and counts as away. The middle line itself gives 0 and counts
                // as toward.
                int along = a.dx != 0 ? (x - 16) * a.dx : (y - 16) * a.dy;
                (along >= 0 ? nToward : nAway)++;
            }
        }
        // The factor of 2 asks for a clear majority, so a nearly symmetrical shape fails as well
        // as a reversed one.
        EXPECT_GT(nAway, 2 * nToward);
    }
}

TEST(ProgramResources, IconHasFourImagesWithTransparentCorners) {
    std::vector<platform::res::IconImage> icons = Program().Icon(IDR_MAINFRAME);
    ASSERT_EQ(icons.size(), 4u);
    // A multiset leaves the order of the images in the group open, yet a size and depth that came
    // twice would still make the comparison fail.
    std::multiset<std::pair<int, int>> formats;
    for (const platform::res::IconImage& icon : icons) {
        EXPECT_EQ(icon.width, icon.height);
        formats.insert({icon.width, icon.bitCount});
        // The highest byte is the alpha value, 0 for transparent. The first and the last pixel are
        // two opposite corners, and these stand for the four.
        EXPECT_EQ(icon.image.pixels.front() >> 24, 0u);
        EXPECT_EQ(icon.image.pixels.back() >> 24, 0u);
        // The middle is the opaque green block.
        std::uint32_t centre =
            icon.image.pixels[std::size_t(icon.height / 2 * icon.width + icon.width / 2)];
        EXPECT_EQ(centre >> 24, 0xFFu);
    }
    EXPECT_EQ(formats, (std::multiset<std::pair<int, int>>{{16, 8}, {16, 24}, {32, 8}, {32, 24}}));
}

TEST(ProgramResources, MenuHasThreePopupsWithTheirCommands) {
    std::optional<std::vector<MenuItem>> menu = Program().Menu(IDR_MAINFRAME);
    ASSERT_TRUE(menu.has_value());
    struct Expected {
        const char* popup;
        std::vector<std::pair<std::string, UINT>> items;
    };
    // Texts are compared character by character, so the run of spaces that sets the key letter
    // apart is part of the expected value. The ampersand marks the access key and is kept in the
    // text.
    const Expected expected[] = {
        {"&Game",
         {{"&Restart           R", ID_GAME_RESTART},
          {"Reset &Game", ID_GAME_RESET},
          {"E&xit", ID_APP_EXIT}}},
        {"&Levels...",
         {{"&Previous Level    P", ID_LEVEL_PREVIOUS}, {"&Next Level          N", ID_LEVEL_NEXT}}},
        {"&Help", {{"&Quickhelp", ID_HELP_QUICKHELP}, {"&About zunt...", ID_APP_ABOUT}}},
    };
    // Both this and the item count inside the loop are assertions because the code after them
    // indexes the parsed menu by the expected positions.
    ASSERT_EQ(menu->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const MenuItem& popup = (*menu)[i];
        EXPECT_TRUE(popup.popup);
        EXPECT_EQ(popup.text, expected[i].popup);
        ASSERT_EQ(popup.items.size(), expected[i].items.size());
        for (std::size_t j = 0; j < popup.items.size(); ++j) {
            EXPECT_EQ(popup.items[j].text, expected[i].items[j].first);
            EXPECT_EQ(popup.items[j].id, expected[i].items[j].second);
            EXPECT_FALSE(popup.items[j].popup);
            EXPECT_FALSE(popup.items[j].grayed);
        }
    }
    // These are the framework's standard command numbers, 0xE140 for about and 0xE141 for exit.
    // The compiled menu holds plain numbers, so a header that defined them differently would break
    // the link between menu and handler.
    EXPECT_EQ(ID_APP_EXIT, 57665);
    EXPECT_EQ(ID_APP_ABOUT, 57664);
}

struct ExpectedItem {
    int id;
    const char* windowClass;
    std::string text;
    // This is -1 when the item has a text, or the number of the resource it shows, as the icon in
    // the about box does.
    int textOrdinal;
    int x, y, cx, cy;
    // WS_CHILD and WS_VISIBLE are left out here, since ExpectDialog adds them for each item.
    DWORD style;
};

// The header is compared first and then the items one by one in template order, which is also the
// tab order of a dialog. A failed assertion in here leaves this helper but not the test that
// called it.
void ExpectDialog(UINT id, const char* caption, int cx, int cy,
                  const std::vector<ExpectedItem>& items) {
    SCOPED_TRACE(caption);
    std::optional<DialogTemplate> dlg = Program().Dialog(id);
    ASSERT_TRUE(dlg.has_value());
    EXPECT_TRUE(dlg->extended);
    // The style is compared as a whole, so a flag too many fails just like a missing one.
    EXPECT_EQ(dlg->style,
              DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS));
    EXPECT_EQ(dlg->x, 0);
    EXPECT_EQ(dlg->y, 0);
    EXPECT_EQ(dlg->cx, cx);
    EXPECT_EQ(dlg->cy, cy);
    EXPECT_EQ(dlg->caption, caption);
    EXPECT_EQ(dlg->pointSize, 8);
    EXPECT_EQ(dlg->weight, FW_NORMAL);
    EXPECT_FALSE(dlg->italic);
    EXPECT_EQ(dlg->typeface, "MS Shell Dlg");
    // The loop below runs over the expected items and indexes the parsed ones, so the counts have
    // to agree before it starts.
    ASSERT_EQ(dlg->items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const DialogItem& got = dlg->items[i];
        const ExpectedItem& want = items[i];
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.windowClass, want.windowClass);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.textOrdinal, want.textOrdinal);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(got.style, DWORD(WS_CHILD | WS_VISIBLE) | want.style);
    }
}

TEST(ProgramResources, AboutBoxTemplate) {
    std::optional<DialogTemplate> dlg = Program().Dialog(IDD_ABOUTBOX);
    // The count is checked before the second item is taken out, as that index needs at least two
    // items.
    ASSERT_TRUE(dlg && dlg->items.size() == 4);
    // The credit line's wording is free; it only has to be there.
    std::string credit = dlg->items[1].text;
    EXPECT_FALSE(credit.empty());
    // The credit read above goes back in as its own expected text, so its wording cannot fail
    // while its place, size and style are still checked. The last item is the icon: its text is
    // empty and its ordinal names the picture.
    ExpectDialog(IDD_ABOUTBOX, "About zunt", 133, 74,
                 {
                     {IDC_STATIC, "STATIC", "Zunt Version 1.0", -1, 39, 15, 59, 8,
                      SS_LEFT | SS_NOPREFIX | WS_GROUP},
                     {IDC_STATIC, "STATIC", credit, -1, 40, 26, 51, 8, SS_LEFT | WS_GROUP},
                     {IDOK, "BUTTON", "&Shut up and let me play", -1, 40, 41, 50, 26,
                      BS_DEFPUSHBUTTON | BS_MULTILINE | WS_TABSTOP | WS_GROUP},
                     {IDC_STATIC, "STATIC", "", IDR_MAINFRAME, 7, 15, 21, 20, SS_ICON},
                 });
}

TEST(ProgramResources, QuickhelpTemplate) {
    // The four labels share this style; the button has its own.
    const DWORD text = SS_LEFT | WS_GROUP;
    // The help text runs on from one label to the next, each holding one line, so the order of the
    // items matters for reading it.
    ExpectDialog(IDD_QUICKHELP, "Quickhelp", 248, 73,
                 {
                     {IDOK, "BUTTON", "OK", -1, 93, 52, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                     {IDC_STATIC, "STATIC",
                      "The object of the game is to remove all the blocks by matching them.", -1,
                      20, 7, 221, 8, text},
                     {IDC_STATIC, "STATIC",
                      "To move the blocks, hit any of the arrow keys. The blocks will keep on", -1,
                      7, 16, 224, 8, text},
                     {IDC_STATIC, "STATIC",
                      "moving in that direction until they hit something. Clear all the blocks to",
                      -1, 7, 25, 225, 8, text},
                     {IDC_STATIC, "STATIC", "continue to the next level.", -1, 7, 35, 86, 8, text},
                 });
}

TEST(ProgramResources, StringTableHasTheTitlesAndNoHundred) {
    EXPECT_EQ(Program().String(IDR_MAINFRAME), "Zunt");
    EXPECT_EQ(Program().String(AFX_IDS_APP_TITLE), "Zunt");
    // A number without a string has to give an empty optional and not an empty text, so that
    // callers can tell the two apart.
    EXPECT_FALSE(Program().String(100).has_value());
}

TEST(ProgramResources, VersionAndManifestArePresent) {
    std::optional<std::string> version = Program().Raw(RT_VERSION, 1);
    ASSERT_TRUE(version.has_value());
    // VS_FIXEDFILEINFO opens with its signature; file version 1.0.0.1 follows
    // the signature and the structure version.
    std::size_t at = version->find("\xBD\x04\xEF\xFE");
    // The offsets used below are counted from this position, so the signature must have been found
    // before dword reads anything.
    ASSERT_NE(at, std::string::npos);
    // Four bytes are put together with the lowest first, counted from the signature. They are read
    // as unsigned char because a plain char may be signed, and a byte above 0x7F would then spread
    // ones over the higher bytes.
    auto dword = [&](std::size_t offset) {
        const auto* p = reinterpret_cast<const unsigned char*>(version->data() + at + offset);
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    };
    // The first half of the file version holds its two leading numbers, one in each 16 bits: the
    // bytes 00 00 01 00 make 0x00010000, which is 1 and 0.
    EXPECT_EQ(dword(8), 0x00010000u);  // 1.0
    EXPECT_EQ(dword(12), 0x00000001u); // 0.1
    std::optional<std::string> manifest =
        Program().Raw(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_TRUE(manifest.has_value());
    // The name and the version are looked for separately, so the layout of the manifest's text is
    // left free.
    EXPECT_NE(manifest->find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest->find("6.0.0.0"), std::string::npos);
}

} // namespace
