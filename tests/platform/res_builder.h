// Writes small compiled resource files byte by byte, for feeding the reader
// both well-formed and damaged input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zunt_test {

using Bytes = std::vector<std::uint8_t>;

// Little-endian writer.
class CByteWriter {
public:
    CByteWriter& U8(std::uint32_t v) {
        m_bytes.push_back(std::uint8_t(v));
        return *this;
    }
    CByteWriter& U16(std::uint32_t v) { return U8(v).U8(v >> 8); }
    CByteWriter& U32(std::uint32_t v) { return U16(v).U16(v >> 16); }
    // ASCII text as zero-terminated UTF-16.
    CByteWriter& Wide(const std::string& text) {
        for (char c : text)
            U16(std::uint8_t(c));
        return U16(0);
    }
    CByteWriter& Raw(const Bytes& bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    CByteWriter& AlignDword() {
        while (m_bytes.size() % 4 != 0)
            m_bytes.push_back(0);
        return *this;
    }
    const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A .res file: the leading empty entry, then numbered entries.
class CResBuilder {
public:
    CResBuilder() { Entry(0, 0, {}); }

    CResBuilder& Entry(std::uint16_t type, std::uint16_t id, const Bytes& data) {
        m_out.U32(std::uint32_t(data.size())).U32(32);
        m_out.U16(0xFFFF).U16(type).U16(0xFFFF).U16(id);
        m_out.U32(0).U16(0x1030).U16(0x0409).U32(0).U32(0);
        m_out.Raw(data).AlignDword();
        return *this;
    }
    // An entry whose type is a name rather than a number.
    CResBuilder& NamedEntry(const std::string& type, std::uint16_t id, const Bytes& data) {
        CByteWriter header;
        header.Wide(type).U16(0xFFFF).U16(id).AlignDword();
        header.U32(0).U16(0x1030).U16(0x0409).U32(0).U32(0);
        m_out.U32(std::uint32_t(data.size())).U32(std::uint32_t(8 + header.Get().size()));
        m_out.Raw(header.Get()).Raw(data).AlignDword();
        return *this;
    }
    const Bytes& Get() const { return m_out.Get(); }

private:
    CByteWriter m_out;
};

// A BITMAPINFOHEADER with the given fields, the rest 0.
inline Bytes InfoHeader(std::int32_t width, std::int32_t height, int bitCount,
                        std::uint32_t compression = 0, std::uint32_t colorsUsed = 0) {
    CByteWriter w;
    w.U32(40).U32(std::uint32_t(width)).U32(std::uint32_t(height)).U16(1).U16(bitCount);
    w.U32(compression).U32(0).U32(0).U32(0).U32(colorsUsed).U32(0);
    return w.Get();
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace zunt_test
