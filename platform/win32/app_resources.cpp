// The resources windows are made from: the program's own, from its resource
// section, or the set a test installed, read from its compiled bytes.
#include "platform/win32/win32_internal.h"

#include "platform/testing.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace {
// Menus, dialog templates, strings and icons are found by numeric id, in the resource set behind
// Override() while one is installed and in the program's own module otherwise. That pointer is the
// state the lookups share; SetResources stores it without copying, so the set must stay alive
// while it is installed. Icons are also cached under the set's address, so a change of set does
// not bring back icons made from the other one.
const platform::res::ResourceFile*& Override() {
    static const platform::res::ResourceFile* pResources = nullptr;
    return pResources;
}

// The number is carried in the pointer value itself, as MAKEINTRESOURCE packs it, so this holds
// for types such as RT_MENU but not for a type given as text.
UINT TypeNumber(LPCSTR type) {
    return UINT(reinterpret_cast<ULONG_PTR>(type));
}

// Menu and dialog templates must start on a DWORD boundary.
std::vector<DWORD> Aligned(const void* pData, std::size_t nSize) {
    // Rounds up to whole DWORDs and adds a spare zero one: 10 bytes give 13 / 4 + 1 = 4 DWORDs.
    // Even empty data yields a non-empty vector, so empty can mean not found.
    std::vector<DWORD> bytes((nSize + sizeof(DWORD) - 1) / sizeof(DWORD) + 1, 0);
    std::memcpy(bytes.data(), pData, nSize);
    return bytes;
}

std::vector<DWORD> TemplateBytes(LPCSTR type, UINT nID) {
    // An installed set replaces the program's resources entirely: an id it lacks gives an empty
    // result, with no fallback to the module.
    if (const platform::res::ResourceFile* pFile = Override()) {
        const std::optional<std::string> raw = pFile->Raw(TypeNumber(type), nID);
        return raw ? Aligned(raw->data(), raw->size()) : std::vector<DWORD>();
    }
    const HINSTANCE hInst = platform::win32::Instance();
    HRSRC hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(nID), MAKEINTRESOURCEW(TypeNumber(type)));
    HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    const void* pData = hData ? ::LockResource(hData) : nullptr;
    if (!pData)
        return {};
    return Aligned(pData, ::SizeofResource(hInst, hRes));
}

// An icon from a decoded image: 32-bit colour with its alpha, and an empty
// mask, which the alpha replaces.
HICON IconFromImage(const platform::res::Image& image) {
    BITMAPV5HEADER bi{};
    bi.bV5Size = sizeof bi;
    bi.bV5Width = image.width;
    bi.bV5Height = -image.height; // top row first
    bi.bV5Planes = 1;
    bi.bV5BitCount = 32;
    bi.bV5Compression = BI_BITFIELDS;
    bi.bV5RedMask = 0x00FF0000;
    bi.bV5GreenMask = 0x0000FF00;
    bi.bV5BlueMask = 0x000000FF;
    bi.bV5AlphaMask = 0xFF000000;
    void* pBits = nullptr;
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hColour = ::CreateDIBSection(hScreen, reinterpret_cast<BITMAPINFO*>(&bi),
                                         DIB_RGB_COLORS, &pBits, nullptr, 0);
    ::ReleaseDC(nullptr, hScreen);
    if (!hColour)
        return nullptr;
    // Rows of 32-bit pixels need no padding, so one copy fills the bitmap. It relies on TestIcon
    // having matched the pixel count to the entry's width and height.
    std::memcpy(pBits, image.pixels.data(), image.pixels.size() * sizeof(std::uint32_t));
    HBITMAP hMask = ::CreateBitmap(image.width, image.height, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, hMask, hColour};
    // The system copies both bitmaps into the icon, so they are deleted here whether or not it was
    // made.
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hMask);
    ::DeleteObject(hColour);
    return hIcon;
}

// The image of the group nearest to nSize pixels, the most colours first.
HICON TestIcon(const platform::res::ResourceFile& file, UINT nID, int nSize) {
    const platform::res::IconImage* pBest = nullptr;
    for (const platform::res::IconImage& entry : file.Icon(nID)) {
        if (entry.image.pixels.size() != std::size_t(entry.width) * std::size_t(entry.height))
            continue;
        const auto distance = [nSize](const platform::res::IconImage& e) {
            return std::abs(e.width - nSize);
        };
        // For a size of 32, widths 16 and 48 are both 16 away, so the higher bit count wins; on a
        // full tie the earlier entry stays.
        if (!pBest || distance(entry) < distance(*pBest) ||
            (distance(entry) == distance(*pBest) && entry.bitCount > pBest->bitCount))
            pBest = &entry;
    }
    return pBest ? IconFromImage(pBest->image) : nullptr;
}
} // namespace

namespace platform::win32 {

const res::ResourceFile* TestResources() {
    return Override();
}

std::string ResourceString(UINT nID) {
    if (Override())
        return Override()->String(nID).value_or(std::string());
    wchar_t text[1024];
    const int n = ::LoadStringW(Instance(), nID, text, int(std::size(text)));
    if (n <= 0)
        return std::string();
    // Three bytes per UTF-16 unit always suffice: a surrogate pair takes two units and needs four
    // of its six bytes.
    std::string utf8(std::size_t(n) * 3, '\0');
    const int m =
        ::WideCharToMultiByte(CP_UTF8, 0, text, n, utf8.data(), int(utf8.size()), nullptr, nullptr);
    utf8.resize(std::size_t(m > 0 ? m : 0));
    return utf8;
}

// Icons are made once per size and shared for the program's life, as the
// window system's shared icons are.
HICON ResourceIcon(UINT nID, int nSize) {
    // Resolved before the key is built, so a size of 0 shares its cache entry with the system's
    // icon width.
    if (nSize <= 0)
        nSize = ::GetSystemMetrics(SM_CXICON);
    static std::map<std::pair<const res::ResourceFile*, std::pair<UINT, int>>, HICON> cache;
    const auto key = std::make_pair(Override(), std::make_pair(nID, nSize));
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    HICON hIcon = Override() ? TestIcon(*Override(), nID, nSize)
                             : static_cast<HICON>(::LoadImageW(Instance(), MAKEINTRESOURCEW(nID),
                                                               IMAGE_ICON, nSize, nSize, 0));
    // A null result is cached too, so a failed lookup is not tried again for the same key.
    cache.emplace(key, hIcon);
    return hIcon;
}

HMENU ResourceMenu(UINT nID) {
    if (!Override())
        return ::LoadMenuW(Instance(), MAKEINTRESOURCEW(nID));
    const std::vector<DWORD> bytes = TemplateBytes(RT_MENU, nID);
    return bytes.empty() ? nullptr : ::LoadMenuIndirectW(bytes.data());
}

std::vector<DWORD> DialogTemplateBytes(UINT nID) {
    return TemplateBytes(RT_DIALOG, nID);
}

} // namespace platform::win32

namespace platform::testing {
void SetResources(const res::ResourceFile* pResources) {
    Override() = pResources;
}
} // namespace platform::testing
