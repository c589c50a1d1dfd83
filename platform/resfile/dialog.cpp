/*
 * Turns a dialog resource into a DialogTemplate with its items. The first two words decide between
 * the extended and the classic layout, and each layout has its own reader; both share the helpers
 * for rectangles, names and the end of an item. Fields have no offsets and strings vary in length,
 * so everything must be read in stored order, even values that are then dropped. A failed read
 * anywhere gives nullopt, not a partial dialog.
 */
#include "platform/resfile/byte_reader.h"
#include "platform/resfile/resfile.h"

namespace platform::res {

namespace {
constexpr std::uint16_t kExtendedSignature = 0xFFFF;

// The window classes that templates name by a number.
std::string PredefinedClass(std::uint16_t nAtom) {
    switch (nAtom) {
    case 0x80:
        return "BUTTON";
    case 0x81:
        return "EDIT";
    case 0x82:
        return "STATIC";
    case 0x83:
        return "LISTBOX";
    case 0x84:
        return "SCROLLBAR";
    case 0x85:
        return "COMBOBOX";
    default:
        // A number outside the list is kept as decimal text: 0x86 becomes "#134".
        return "#" + std::to_string(nAtom);
    }
}

bool ReadRect(CByteReader& reader, int& x, int& y, int& cx, int& cy) {
    // Read into a local array first, so the caller's values stay as they were if the rectangle is
    // cut short.
    std::int16_t v[4] = {};
    for (std::int16_t& n : v) {
        if (!reader.I16(n))
            return false;
    }
    x = v[0];
    y = v[1];
    cx = v[2];
    cy = v[3];
    return true;
}

// The class, the text and the creation data that end every item.
bool ReadItemTail(CByteReader& reader, DialogItem& item) {
    SzOrOrd windowClass, text;
    std::uint16_t nExtra = 0;
    // nExtra counts the bytes of creation data; they are skipped so that the cursor ends where the
    // next item's padding begins.
    if (!reader.NameOrOrdinal(windowClass) || !reader.NameOrOrdinal(text) || !reader.U16(nExtra) ||
        !reader.Skip(nExtra))
        return false;
    item.windowClass =
        windowClass.hasOrdinal ? PredefinedClass(windowClass.ordinal) : windowClass.text;
    // Text given as a number stays a number in textOrdinal; an absent text leaves item.text empty.
    if (text.hasOrdinal)
        item.textOrdinal = text.ordinal;
    else
        item.text = text.text;
    return true;
}

// The menu, class and caption of the dialog itself; the menu and class are
// not used by this program's dialogs.
bool ReadDialogNames(CByteReader& reader, DialogTemplate& dlg) {
    SzOrOrd menu, windowClass, caption;
    // The menu and class must still be read, because only their length tells where the caption
    // starts.
    if (!reader.NameOrOrdinal(menu) || !reader.NameOrOrdinal(windowClass) ||
        !reader.WideString(dlg.caption))
        return false;
    return true;
}

bool ReadExtended(CByteReader& reader, DialogTemplate& dlg) {
    std::uint32_t nHelpId = 0;
    std::uint16_t nCount = 0;
    // The chain of || fixes the read order; here exStyle comes before style, the reverse of the
    // classic layout.
    if (!reader.U32(nHelpId) || !reader.U32(dlg.exStyle) || !reader.U32(dlg.style) ||
        !reader.U16(nCount) || !ReadRect(reader, dlg.x, dlg.y, dlg.cx, dlg.cy) ||
        !ReadDialogNames(reader, dlg))
        return false;
    // The font fields exist only when the style says so; reading them without the flag would eat
    // into the first item.
    if (dlg.style & DS_SETFONT) {
        std::uint16_t nPoint = 0, nWeight = 0;
        std::uint8_t nItalic = 0, nCharset = 0;
        if (!reader.U16(nPoint) || !reader.U16(nWeight) || !reader.U8(nItalic) ||
            !reader.U8(nCharset) || !reader.WideString(dlg.typeface))
            return false;
        dlg.pointSize = nPoint;
        dlg.weight = nWeight;
        dlg.italic = nItalic != 0;
    }
    for (std::uint16_t i = 0; i < nCount; ++i) {
        DialogItem item;
        std::uint32_t nItemHelpId = 0;
        std::int32_t nId = 0;
        // Items start on a multiple of four counted from the start of the template: after a tail
        // ending at offset 74 the next begins at 76. Missing bytes show up in the reads that
        // follow.
        reader.AlignDword();
        if (!reader.U32(nItemHelpId) || !reader.U32(item.exStyle) || !reader.U32(item.style) ||
            !ReadRect(reader, item.x, item.y, item.cx, item.cy) || !reader.I32(nId) ||
            !ReadItemTail(reader, item))
            return false;
        item.id = nId;
        dlg.items.push_back(std::move(item));
    }
    return true;
}

// Compared with the extended layout there are no help ids, the font has only a size and a
// typeface, and item ids are 16 bits wide.
bool ReadClassic(CByteReader& reader, DialogTemplate& dlg) {
    std::uint16_t nCount = 0;
    if (!reader.U32(dlg.style) || !reader.U32(dlg.exStyle) || !reader.U16(nCount) ||
        !ReadRect(reader, dlg.x, dlg.y, dlg.cx, dlg.cy) || !ReadDialogNames(reader, dlg))
        return false;
    if (dlg.style & DS_SETFONT) {
        std::uint16_t nPoint = 0;
        if (!reader.U16(nPoint) || !reader.WideString(dlg.typeface))
            return false;
        dlg.pointSize = nPoint;
    }
    for (std::uint16_t i = 0; i < nCount; ++i) {
        DialogItem item;
        std::uint16_t nId = 0;
        reader.AlignDword();
        if (!reader.U32(item.style) || !reader.U32(item.exStyle) ||
            !ReadRect(reader, item.x, item.y, item.cx, item.cy) || !reader.U16(nId) ||
            !ReadItemTail(reader, item))
            return false;
        // A 16-bit id of 0xFFFF is the "no id" of static controls.
        item.id = nId == 0xFFFF ? -1 : nId;
        dlg.items.push_back(std::move(item));
    }
    return true;
}
} // namespace

std::optional<DialogTemplate> ResourceFile::Dialog(UINT id) const {
    const Entry* pEntry = Find(type::kDialog, id);
    if (pEntry == nullptr)
        return std::nullopt;
    CByteReader reader(m_pData + pEntry->offset, pEntry->size);
    // An extended template opens with version 1 and the signature 0xFFFF.
    std::uint16_t nVersion = 0, nSignature = 0;
    DialogTemplate dlg;
    // In a classic template these two words are the low and high halves of the style, so a style
    // of 0xFFFF0001 would select the extended reader.
    if (reader.U16(nVersion) && reader.U16(nSignature) && nVersion == 1 &&
        nSignature == kExtendedSignature) {
        dlg.extended = true;
        if (!ReadExtended(reader, dlg))
            return std::nullopt;
        return dlg;
    }
    // The test has consumed bytes that belong to the classic style. An entry too short for the
    // test also comes here and fails on its first read.
    reader.Seek(0);
    if (!ReadClassic(reader, dlg))
        return std::nullopt;
    return dlg;
}

} // namespace platform::res
