/*
 * Builds a complete PNG in memory and then writes it out in one piece. The pixels become rows of
 * RGB bytes, the rows go into a zlib stream of stored blocks, and that stream fills a single IDAT
 * chunk between IHDR and IEND. Each chunk ends in a CRC-32, while the zlib stream carries an
 * Adler-32 of the raw rows.
 */
#include "png_writer.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace shelltest {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
    // Built on the first call and kept: entry n is the remainder of the single byte n, so the loop
    // below handles a byte per step instead of a bit.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // Bytes must be read as unsigned: where char is signed, 0xFF would add -1 instead of 255. The
    // single byte 97 gives a = 98 and b = 98, so the result is 0x00620062.
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, std::uint32_t(data.size()));
    // The CRC covers the type and the data but not the length before them.
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBigEndian(out, Crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
    std::string out("\x78\x01", 2);
    // The largest length that fits a stored block's 16-bit field. 70000 bytes become blocks of
    // 65535 and 4465, and only the second is marked as last.
    constexpr std::size_t kBlock = 65535;
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        const bool bLast = at + n == raw.size();
        out += static_cast<char>(bLast ? 1 : 0);
        out += static_cast<char>(n & 0xFF);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xFF);
        out += static_cast<char>((~n >> 8) & 0xFF);
        out.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    PutBigEndian(out, Adler32(raw));
    return out;
}

} // namespace

bool WritePng(const std::string& path, const platform::res::Image& image) {
    if (image.width <= 0 || image.height <= 0)
        return false;
    std::string header;
    PutBigEndian(header, std::uint32_t(image.width));
    PutBigEndian(header, std::uint32_t(image.height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace

    std::string raw;
    // Each row takes one filter byte and three bytes per pixel, so a 2 x 2 picture needs 14.
    raw.reserve(std::size_t(image.height) * (1 + 3 * std::size_t(image.width)));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0'; // no filter
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixels[std::size_t(y) * std::size_t(image.width) + x];
            raw += static_cast<char>((p >> 16) & 0xFF);
            raw += static_cast<char>((p >> 8) & 0xFF);
            raw += static_cast<char>(p & 0xFF);
        }
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", "");
    std::ofstream out(path, std::ios::binary);
    out << png;
    return bool(out);
}

} // namespace shelltest
