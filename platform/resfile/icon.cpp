#include "platform/resfile/byte_reader.h"
#include "platform/resfile/dib.h"
#include "platform/resfile/resfile.h"

#include <algorithm>

namespace platform::res {

namespace {
constexpr std::uint16_t kIconGroupType = 1; // 2 would be a cursor group

bool IsPng(const std::uint8_t* pData, std::size_t nSize) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G'};
    return nSize >= sizeof kSignature && std::equal(kSignature, kSignature + 4, pData);
}
} // namespace

std::vector<IconImage> ResourceFile::Icon(UINT groupId) const {
    // A group: reserved 0, type 1, a count, then per image 14 bytes of which
    // the last two name the RT_ICON resource holding the image.
    std::vector<IconImage> images;
    const Entry* pGroup = Find(type::kGroupIcon, groupId);
    if (pGroup == nullptr)
        return images;
    CByteReader reader(m_pData + pGroup->offset, pGroup->size);
    std::uint16_t nReserved = 0, nType = 0, nCount = 0;
    if (!reader.U16(nReserved) || !reader.U16(nType) || !reader.U16(nCount) ||
        nType != kIconGroupType)
        return images;
    for (std::uint16_t i = 0; i < nCount; ++i) {
        std::uint16_t nIconId = 0;
        if (!reader.Skip(12) || !reader.U16(nIconId))
            break;
        const Entry* pImage = Find(type::kIcon, nIconId);
        // Images stored as PNG have no decoder here; they are left out.
        if (pImage == nullptr || IsPng(m_pData + pImage->offset, pImage->size))
            continue;
        std::optional<DecodedDib> dib =
            DecodeDib(m_pData + pImage->offset, pImage->size, DibKind::Icon);
        if (!dib)
            continue;
        IconImage icon;
        icon.width = dib->image.width;
        icon.height = dib->image.height;
        icon.bitCount = dib->bitCount;
        icon.image = std::move(dib->image);
        images.push_back(std::move(icon));
    }
    return images;
}

} // namespace platform::res
