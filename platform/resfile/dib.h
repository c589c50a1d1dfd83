// Device-independent bitmaps as resources store them: a header, an optional
// palette or colour masks, then the rows.
#pragma once

#include "platform/resfile/resfile.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::res {

struct DecodedDib {
    Image image;
    int bitCount = 0;
};

enum class DibKind {
    Bitmap, // opaque pixels
    Icon,   // height doubled: the colour rows, then a 1-bit AND mask
};

// nullopt when the header is unsupported or the rows do not fit in the bytes.
std::optional<DecodedDib> DecodeDib(const std::uint8_t* pData, std::size_t nSize, DibKind kind);

} // namespace platform::res
