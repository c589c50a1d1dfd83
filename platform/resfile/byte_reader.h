// A cursor over little-endian bytes that never reads past its end: every read
// reports whether the bytes were there, and a failed read leaves the cursor
// where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::res {

// A resource name or class in a template: absent, a number, or a string.
struct SzOrOrd {
    bool hasOrdinal = false;
    std::uint16_t ordinal = 0;
    std::string text; // UTF-8
};

class CByteReader {
public:
    CByteReader(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    std::size_t Offset() const { return m_nPos; }
    std::size_t Remaining() const { return m_nSize - m_nPos; }

    bool Skip(std::size_t n);
    bool Seek(std::size_t nOffset);
    // Moves forward to the next multiple of four from the start.
    bool AlignDword();

    bool U8(std::uint8_t& v);
    bool U16(std::uint16_t& v);
    bool U32(std::uint32_t& v);
    bool I16(std::int16_t& v);
    bool I32(std::int32_t& v);

    // A zero-terminated UTF-16 string, converted to UTF-8.
    bool WideString(std::string& text);
    // 0x0000 (nothing), 0xFFFF and an ordinal, or a zero-terminated string.
    bool NameOrOrdinal(SzOrOrd& name);

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
};

// The UTF-8 form of UTF-16 text; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& units);

} // namespace platform::res
