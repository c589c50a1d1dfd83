#include "platform/resfile/byte_reader.h"
#include "platform/resfile/resfile.h"

namespace platform::res {

namespace {
constexpr std::uint16_t kMfGrayed = 0x0001;
constexpr std::uint16_t kMfPopup = 0x0010;
constexpr std::uint16_t kMfEnd = 0x0080;
// Deeper nesting than any real menu; bounds the recursion on bad input.
constexpr int kMaxDepth = 16;

// Reads items up to and including the one flagged MF_END.
bool ReadItems(CByteReader& reader, int nDepth, std::vector<MenuItem>& items) {
    if (nDepth > kMaxDepth)
        return false;
    for (;;) {
        std::uint16_t nOption = 0;
        if (!reader.U16(nOption))
            return false;
        MenuItem item;
        item.popup = (nOption & kMfPopup) != 0;
        item.grayed = (nOption & kMfGrayed) != 0;
        if (!item.popup) {
            std::uint16_t nId = 0;
            if (!reader.U16(nId))
                return false;
            item.id = nId;
        }
        if (!reader.WideString(item.text))
            return false;
        if (item.popup && !ReadItems(reader, nDepth + 1, item.items))
            return false;
        items.push_back(std::move(item));
        if (nOption & kMfEnd)
            return true;
    }
}
} // namespace

std::optional<std::vector<MenuItem>> ResourceFile::Menu(UINT id) const {
    // A header (version 0, offset to the items), then the items in order, a
    // pop-up's items right after the pop-up.
    const Entry* pEntry = Find(type::kMenu, id);
    if (pEntry == nullptr)
        return std::nullopt;
    CByteReader reader(m_pData + pEntry->offset, pEntry->size);
    std::uint16_t nVersion = 0, nOffset = 0;
    if (!reader.U16(nVersion) || !reader.U16(nOffset) || nVersion != 0 || !reader.Skip(nOffset))
        return std::nullopt;
    std::vector<MenuItem> items;
    if (!ReadItems(reader, 0, items))
        return std::nullopt;
    return items;
}

} // namespace platform::res
