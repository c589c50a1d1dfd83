/*
 * Decodes bitmap and icon-image bytes into top-down rows of 0xAARRGGBB pixels. DecodeDib reads in
 * file order, header, masks, palette, then rows, with one reader whose position after the palette
 * marks the first row. Dimensions and total size are checked before the pixels are allocated,
 * because the row decoder and the mask step index raw bytes without checks of their own. Icons
 * then get their transparency from the fourth colour byte or from the AND mask.
 */
#include "platform/resfile/dib.h"

#include "platform/resfile/byte_reader.h"

#include <array>

namespace platform::res {

namespace {
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Far beyond any picture of a program, small enough to allocate.
constexpr std::int64_t kMaxSide = 32768;
// 16777216 pixels, as in 4096 x 4096; a picture may pass the side limit and still fail this one.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 24;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Both header forms end up here. The sides are 64 bits wide so that negating the lowest 32-bit
// height and multiplying the sides cannot overflow. The defaults for compression and colour count
// stand for the short header, which has neither field.
struct DibHeader {
    std::uint32_t nHeaderSize = 0;
    std::int64_t nWidth = 0;
    std::int64_t nHeight = 0; // negative: top row first
    int nBitCount = 0;
    std::uint32_t nCompression = kBiRgb;
    std::uint32_t nColorsUsed = 0;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue
    bool bMasksInHeader = false;
};

// On success the cursor stands just past the header, where separate masks or the palette begin.
bool ReadHeader(CByteReader& reader, DibHeader& h) {
    if (!reader.U32(h.nHeaderSize))
        return false;
    if (h.nHeaderSize == kCoreHeaderSize) {
        std::uint16_t w = 0, hgt = 0, planes = 0, bits = 0;
        if (!reader.U16(w) || !reader.U16(hgt) || !reader.U16(planes) || !reader.U16(bits))
            return false;
        h.nWidth = w;
        h.nHeight = hgt;
        h.nBitCount = bits;
        // The short header is fully read at this point: a 4-byte size and four 2-byte fields make
        // 12.
        return planes == 1;
    }
    if (h.nHeaderSize < kInfoHeaderSize)
        return false;
    std::int32_t w = 0, hgt = 0;
    std::uint16_t planes = 0, bits = 0;
    std::uint32_t sizeImage = 0, clrImportant = 0;
    std::int32_t xppm = 0, yppm = 0;
    if (!reader.I32(w) || !reader.I32(hgt) || !reader.U16(planes) || !reader.U16(bits) ||
        !reader.U32(h.nCompression) || !reader.U32(sizeImage) || !reader.I32(xppm) ||
        !reader.I32(yppm) || !reader.U32(h.nColorsUsed) || !reader.U32(clrImportant))
        return false;
    h.nWidth = w;
    h.nHeight = hgt;
    h.nBitCount = bits;
    // The later header versions carry the colour masks right after these fields.
    if (h.nHeaderSize >= kInfoHeaderSize + 12) {
        // Tells DecodeDib not to look for another set of masks after the header.
        h.bMasksInHeader = true;
        if (!reader.U32(h.masks[0]) || !reader.U32(h.masks[1]) || !reader.U32(h.masks[2]))
            return false;
    }
    // Jumps over fields of longer headers that are not read here. The size doubles as an offset
    // because the reader starts at the header; a size beyond the data fails.
    return planes == 1 && reader.Seek(h.nHeaderSize);
}

// Later code leans on this list: Pixel treats any depth it does not name as 32 bits, and
// ReadPalette uses the depth as a shift count.
bool IsSupported(const DibHeader& h) {
    switch (h.nBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        return h.nCompression == kBiRgb;
    case 16:
    case 32:
        return h.nCompression == kBiRgb || h.nCompression == kBiBitfields;
    default:
        return false;
    }
}

bool ReadPalette(CByteReader& reader, const DibHeader& h, std::vector<std::uint32_t>& palette) {
    std::uint32_t nMax = h.nBitCount <= 8 ? (1u << h.nBitCount) : 0;
    // A count of 0 means a full palette, so 256 entries at 8 bits; above 8 bits it means none.
    std::uint32_t nCount = h.nColorsUsed != 0 ? h.nColorsUsed : nMax;
    if (h.nBitCount <= 8 && nCount > nMax)
        return false;
    // Entries are blue, green, red, with a fourth unused byte except after the short header.
    std::size_t nEntrySize = h.nHeaderSize == kCoreHeaderSize ? 3 : 4;
    // The product is taken in 64 bits so a large count cannot wrap. Once it fits, the reads in the
    // loop below cannot fail, which is why their results are ignored, and the resize is bounded by
    // the data.
    if (std::uint64_t(nCount) * nEntrySize > reader.Remaining())
        return false;
    // Bitmaps of 16 bits and more may carry a palette too; it is not used.
    if (h.nBitCount > 8)
        return reader.Skip(nCount * nEntrySize);
    palette.resize(nCount);
    for (std::uint32_t& colour : palette) {
        std::uint8_t b = 0, g = 0, r = 0;
        reader.U8(b);
        reader.U8(g);
        reader.U8(r);
        reader.Skip(nEntrySize - 3);
        colour = kOpaque | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }
    return true;
}

// A channel given by a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        // An empty mask has no set bit for the loop to stop at; max stays 0 and Get returns 0 for
        // the channel.
        if (mask == 0)
            return;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        // The mask 0x7C00 gives shift 10 and max 31.
        max = mask >> shift;
    }
    std::uint32_t Get(std::uint32_t px) const {
        if (max == 0)
            return 0;
        // Adding half of max rounds to nearest: a 5-bit value of 16 becomes (4080 + 15) / 31 =
        // 132. The 64-bit product leaves room for a mask of up to 32 bits.
        return std::uint32_t((std::uint64_t((px & mask) >> shift) * 255 + max / 2) / max);
    }
};

std::array<std::uint32_t, 3> DefaultMasks(int nBitCount) {
    // Five bits per channel, the top bit unused.
    if (nBitCount == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

// The rows in the order of the file, converted to 0xAARRGGBB.
class CRowDecoder {
public:
    CRowDecoder(const DibHeader& h, std::vector<std::uint32_t> palette, bool bKeepAlpha)
        : m_nBitCount(h.nBitCount), m_palette(std::move(palette)), m_bKeepAlpha(bKeepAlpha),
          m_red(0), m_green(0), m_blue(0) {
        std::array<std::uint32_t, 3> masks =
            h.nCompression == kBiBitfields ? h.masks : DefaultMasks(h.nBitCount);
        m_red = Channel(masks[0]);
        m_green = Channel(masks[1]);
        m_blue = Channel(masks[2]);
        // Only with the default masks is the fourth byte outside all three channels, so only then
        // may it be kept as alpha.
        m_bPlain32 = m_nBitCount == 32 && masks == DefaultMasks(32);
    }

    void Decode(const std::uint8_t* pRow, int nWidth, std::uint32_t* pOut) const {
        for (int x = 0; x < nWidth; ++x)
            pOut[x] = Pixel(pRow, x);
    }

private:
    std::uint32_t Indexed(std::uint32_t index) const {
        // A palette may be shorter than the depth allows; an index past its end becomes opaque
        // black.
        return index < m_palette.size() ? m_palette[index] : kOpaque;
    }

    std::uint32_t Pixel(const std::uint8_t* pRow, int x) const {
        switch (m_nBitCount) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
            return Indexed((pRow[x / 8] >> (7 - x % 8)) & 1);
        case 4:
            // Even columns use the high half of the byte, odd ones the low half: x = 5 is the low
            // half of byte 2.
            return Indexed((pRow[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
        case 8:
            return Indexed(pRow[x]);
        case 24: {
            const std::uint8_t* p = pRow + 3 * x;
            return kOpaque | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
        }
        case 16: {
            std::uint32_t px = std::uint32_t(pRow[2 * x]) | (std::uint32_t(pRow[2 * x + 1]) << 8);
            return FromMasks(px, kOpaque);
        }
        default: {
            const std::uint8_t* p = pRow + 4 * x;
            std::uint32_t px = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                               (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
            std::uint32_t alpha = m_bKeepAlpha && m_bPlain32 ? (px & 0xFF000000u) : kOpaque;
            return FromMasks(px, alpha);
        }
        }
    }

    std::uint32_t FromMasks(std::uint32_t px, std::uint32_t alpha) const {
        // Get never exceeds 255, so the channels cannot spill into each other or into the alpha.
        return alpha | (m_red.Get(px) << 16) | (m_green.Get(px) << 8) | m_blue.Get(px);
    }

    int m_nBitCount;
    std::vector<std::uint32_t> m_palette;
    bool m_bKeepAlpha;
    bool m_bPlain32 = false;
    Channel m_red, m_green, m_blue;
};

std::size_t RowStride(std::int64_t nWidth, int nBitCount) {
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, which take 3 words
    // or 12 bytes.
    return std::size_t((nWidth * nBitCount + 31) / 32 * 4);
}

// Whether 32-bit colour rows carry their own transparency: then the AND mask
// is not used. Older icons leave the fourth byte zero everywhere.
bool HasAlpha(const Image& image) {
    for (std::uint32_t px : image.pixels) {
        if ((px & 0xFF000000u) != 0)
            return true;
    }
    return false;
}

// Applies the AND mask rows (bottom-up, 1 bit per pixel, set = transparent).
void ApplyMask(const std::uint8_t* pMask, std::size_t nStride, Image& image) {
    for (int y = 0; y < image.height; ++y) {
        // The image is already top-down while the mask is not, so row 0 takes the mask's last row.
        const std::uint8_t* pRow = pMask + std::size_t(image.height - 1 - y) * nStride;
        std::uint32_t* pOut = image.pixels.data() + std::size_t(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            bool bTransparent = (pRow[x / 8] >> (7 - x % 8)) & 1;
            // The alpha is set either way, replacing whatever the decoder left; the colour of a
            // transparent pixel is kept.
            pOut[x] = bTransparent ? (pOut[x] & 0x00FFFFFFu) : (pOut[x] | kOpaque);
        }
    }
}
} // namespace

std::optional<DecodedDib> DecodeDib(const std::uint8_t* pData, std::size_t nSize, DibKind kind) {
    CByteReader reader(pData, nSize);
    DibHeader h;
    if (!ReadHeader(reader, h) || !IsSupported(h))
        return std::nullopt;
    // With the 40-byte header the masks follow it, ahead of the palette, so they must be consumed
    // before ReadPalette runs.
    if (h.nCompression == kBiBitfields && !h.bMasksInHeader) {
        if (!reader.U32(h.masks[0]) || !reader.U32(h.masks[1]) || !reader.U32(h.masks[2]))
            return std::nullopt;
    }
    std::vector<std::uint32_t> palette;
    if (!ReadPalette(reader, h, palette))
        return std::nullopt;

    bool bIcon = kind == DibKind::Icon;
    bool bTopDown = h.nHeight < 0;
    std::int64_t nRows = bTopDown ? -h.nHeight : h.nHeight;
    // The stored height of an icon covers colour rows and mask rows, so it must halve evenly: 64
    // means 32 rows of each.
    if (bIcon && (bTopDown || nRows % 2 != 0))
        return std::nullopt;
    std::int64_t nHeight = bIcon ? nRows / 2 : nRows;
    // The sides are limited before they are multiplied, which also keeps the later casts to int in
    // range.
    if (h.nWidth <= 0 || nHeight <= 0 || h.nWidth > kMaxSide || nHeight > kMaxSide ||
        h.nWidth * nHeight > kMaxPixels)
        return std::nullopt;

    std::size_t nStride = RowStride(h.nWidth, h.nBitCount);
    std::size_t nMaskStride = RowStride(h.nWidth, 1);
    std::size_t nNeeded = nStride * std::size_t(nHeight);
    if (bIcon)
        nNeeded += nMaskStride * std::size_t(nHeight);
    // This one check covers every row and mask byte read through raw pointers below; bytes left
    // over are accepted.
    if (nNeeded > reader.Remaining())
        return std::nullopt;

    DecodedDib out;
    out.bitCount = h.nBitCount;
    out.image.width = int(h.nWidth);
    out.image.height = int(nHeight);
    out.image.pixels.resize(std::size_t(h.nWidth * nHeight));
    const std::uint8_t* pRows = pData + reader.Offset();
    CRowDecoder decoder(h, std::move(palette), bIcon);
    for (int y = 0; y < out.image.height; ++y) {
        // The output is top-down whichever way the file runs: in a bottom-up picture of 10 rows,
        // output row 0 is file row 9.
        int nFileRow = bTopDown ? y : out.image.height - 1 - y;
        decoder.Decode(pRows + std::size_t(nFileRow) * nStride, out.image.width,
                       out.image.pixels.data() + std::size_t(y) * out.image.width);
    }
    // HasAlpha needs the whole picture, so this waits until all rows are decoded. The mask starts
    // where the colour rows end: for 32 x 32 at 4 bits, nNeeded is 640 and the mask takes 128, so
    // it starts at byte 512.
    if (bIcon && !(h.nBitCount == 32 && HasAlpha(out.image)))
        ApplyMask(pRows + nNeeded - nMaskStride * std::size_t(nHeight), nMaskStride, out.image);
    return out;
}

std::optional<Image> ResourceFile::Bitmap(UINT id) const {
    const Entry* pEntry = Find(type::kBitmap, id);
    if (pEntry == nullptr)
        return std::nullopt;
    std::optional<DecodedDib> dib =
        DecodeDib(m_pData + pEntry->offset, pEntry->size, DibKind::Bitmap);
    if (!dib)
        return std::nullopt;
    return std::move(dib->image);
}

} // namespace platform::res
