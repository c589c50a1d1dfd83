// A reader of compiled resource files (.res): the program's pictures, menu,
// dialog templates, strings and icon. Portable: no window system needed.
// Every length and offset is checked against the bytes it was given, so any
// input, however damaged, is either read or rejected.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::res {

// Resource type numbers as a compiled file stores them. The window system's
// own names for them are pointers on Windows, so the reader keeps its own.
namespace type {
constexpr UINT kBitmap = 2;
constexpr UINT kIcon = 3;
constexpr UINT kMenu = 4;
constexpr UINT kDialog = 5;
constexpr UINT kString = 6;
constexpr UINT kAccelerator = 9;
constexpr UINT kGroupIcon = 14;
} // namespace type

// Pixels row-major, top row first, each 0xAARRGGBB (alpha 0xFF when opaque).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct MenuItem {
    std::string text; // UTF-8, '&' mnemonics kept
    UINT id = 0;      // 0 for a pop-up
    bool popup = false;
    bool grayed = false;
    std::vector<MenuItem> items; // the pop-up's items
};

// One entry of an accelerator table: a key (a virtual-key code with FVIRTKEY
// in flags, a character otherwise), the modifiers in flags, the command.
struct Accelerator {
    BYTE flags = 0;
    WORD key = 0;
    WORD command = 0;
};

struct DialogItem {
    std::uint32_t style = 0, exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    int id = 0;
    // "BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX" for the
    // predefined class atoms, the class name otherwise.
    std::string windowClass;
    std::string text;
    int textOrdinal = -1; // a resource id in place of the text (an SS_ICON's icon)
};

struct DialogTemplate {
    bool extended = false;
    std::uint32_t style = 0, exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int pointSize = 0; // 0 without DS_SETFONT
    int weight = 0;
    bool italic = false;
    std::string typeface;
    std::vector<DialogItem> items;
};

// One image of an icon group; alpha is 0 where the AND mask is transparent.
struct IconImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    Image image;
};

// Resource types and names are either a number or a string; this reader
// answers numeric ones only (string-named entries are skipped).
class ResourceFile {
public:
    // Parses the bytes, which are kept by reference and must outlive the
    // object; nullopt when the file structure is malformed.
    static std::optional<ResourceFile> Parse(const std::uint8_t* data, std::size_t size);

    std::optional<Image> Bitmap(UINT id) const;
    std::optional<std::string> String(UINT id) const; // UTF-8
    std::optional<std::vector<MenuItem>> Menu(UINT id) const;
    std::optional<std::vector<Accelerator>> Accelerators(UINT id) const;
    std::optional<DialogTemplate> Dialog(UINT id) const;
    std::vector<IconImage> Icon(UINT groupId) const; // every image of the group
    // The bytes of any resource, e.g. the manifest (type 24, id 1).
    std::optional<std::string> Raw(UINT type, UINT id) const;

    struct Entry {
        UINT type = 0;
        UINT id = 0;
        std::size_t offset = 0; // of the data within the file
        std::size_t size = 0;
    };
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    friend const ResourceFile& ProgramResources();
    ResourceFile() = default;
    const Entry* Find(UINT type, UINT id) const;

    const std::uint8_t* m_pData = nullptr;
    std::size_t m_nSize = 0;
    std::vector<Entry> m_entries;
};

// The program's own embedded resources, parsed once. An empty resource file
// when the embedded bytes are unreadable.
const ResourceFile& ProgramResources();

} // namespace platform::res
