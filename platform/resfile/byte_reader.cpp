/*
 * Reads numbers, strings and names from a bounded run of bytes, and converts UTF-16 to UTF-8. The
 * wider reads are built on the narrow ones: signed values and string units go through the unsigned
 * reads, which check the remaining length before touching a byte. Every move keeps the position at
 * or below the size, which the unsigned subtraction in Remaining() relies on.
 */
#include "platform/resfile/byte_reader.h"

namespace platform::res {

bool CByteReader::Skip(std::size_t n) {
    // Comparing with what remains, instead of adding n to the position first, keeps a huge n from
    // wrapping around.
    if (n > Remaining())
        return false;
    m_nPos += n;
    return true;
}

bool CByteReader::Seek(std::size_t nOffset) {
    // The offset just past the last byte is accepted; nothing remains there.
    if (nOffset > m_nSize)
        return false;
    m_nPos = nOffset;
    return true;
}

bool CByteReader::AlignDword() {
    // The outer modulo turns a pad of 4 into 0: position 6 moves by 2, position 8 stays.
    std::size_t nPad = (4 - m_nPos % 4) % 4;
    // A structure may end exactly at the end of the data without padding.
    if (nPad > Remaining())
        nPad = Remaining();
    m_nPos += nPad;
    return true;
}

bool CByteReader::U8(std::uint8_t& v) {
    if (Remaining() < 1)
        return false;
    v = m_pData[m_nPos++];
    return true;
}

bool CByteReader::U16(std::uint16_t& v) {
    if (Remaining() < 2)
        return false;
    v = std::uint16_t(m_pData[m_nPos] | (m_pData[m_nPos + 1] << 8));
    m_nPos += 2;
    return true;
}

bool CByteReader::U32(std::uint32_t& v) {
    if (Remaining() < 4)
        return false;
    const std::uint8_t* p = m_pData + m_nPos;
    // Each byte is widened before its shift, so a top byte of 0x80 or more does not shift into the
    // sign of an int.
    v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
        (std::uint32_t(p[3]) << 24);
    m_nPos += 4;
    return true;
}

bool CByteReader::I16(std::int16_t& v) {
    std::uint16_t u = 0;
    if (!U16(u))
        return false;
    v = std::int16_t(u);
    return true;
}

bool CByteReader::I32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!U32(u))
        return false;
    v = std::int32_t(u);
    return true;
}

bool CByteReader::WideString(std::string& text) {
    std::size_t nStart = m_nPos;
    std::u16string units;
    for (;;) {
        std::uint16_t unit = 0;
        if (!U16(unit)) {
            // The units read so far have moved the cursor, so it is put back by hand; text is
            // still untouched.
            m_nPos = nStart;
            return false;
        }
        if (unit == 0)
            break;
        units.push_back(char16_t(unit));
    }
    text = Utf16ToUtf8(units);
    return true;
}

bool CByteReader::NameOrOrdinal(SzOrOrd& name) {
    std::size_t nStart = m_nPos;
    std::uint16_t first = 0;
    if (!U16(first))
        return false;
    // From here the old contents are gone, even if the rest of the name then fails to read.
    name = SzOrOrd{};
    if (first == 0)
        return true;
    if (first == 0xFFFF) {
        name.hasOrdinal = true;
        if (U16(name.ordinal))
            return true;
        m_nPos = nStart;
        return false;
    }
    // The word just read is the string's first character, so the string is read again from its
    // start.
    m_nPos = nStart;
    return WideString(name.text);
}

namespace {
void AppendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}
} // namespace

std::string Utf16ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (IsHighSurrogate(u) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            char32_t c =
                0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00);
            AppendCodePoint(out, c);
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            // Only this unit is consumed, so the one after it is still judged by itself.
            AppendCodePoint(out, 0xFFFD);
        } else {
            AppendCodePoint(out, u);
        }
    }
    return out;
}

} // namespace platform::res
