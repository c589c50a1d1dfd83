/*
 * Translates between stored bytes and program text with stream buffers that wrap another buffer.
 * Reading pulls bytes from the source in chunks through underflow, folding CR LF and stopping at
 * byte 26 if asked. Writing passes each character on through overflow at once. The input streams
 * own both the raw buffer and the reader over it, so the two live equally long.
 */
#include "game/text_mode.h"

#include <filesystem>

namespace textmode {

namespace {
constexpr int kCR = 13;
constexpr int kLF = 10;
constexpr int kCtrlZ = 26;
} // namespace

CReadBuf::CReadBuf(std::streambuf* pSource, CtrlZ ctrlZ)
    : m_pSource(pSource), m_bCtrlZEnds(ctrlZ == CtrlZ::EndsText) {}

CReadBuf::int_type CReadBuf::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    int n = 0;
    while (n < kChunk && !m_bEnded) {
        const int_type ch = m_pSource->sbumpc();
        if (traits_type::eq_int_type(ch, traits_type::eof()))
            break;
        int byte = traits_type::to_int_type(traits_type::to_char_type(ch));
        if (byte == kCtrlZ && m_bCtrlZEnds) {
            // Stays set, so later calls return eof even if the source holds more bytes.
            m_bEnded = true;
            break;
        }
        // Peeking at the source (not at our own buffer) sees the byte after
        // a CR even when the CR ends a chunk.
        if (byte == kCR && traits_type::eq_int_type(m_pSource->sgetc(), kLF)) {
            m_pSource->sbumpc();
            byte = kLF;
        }
        m_buffer[n++] = static_cast<char>(byte);
    }
    if (n == 0)
        return traits_type::eof();
    setg(m_buffer, m_buffer, m_buffer + n);
    return traits_type::to_int_type(m_buffer[0]);
}

CWriteBuf::int_type CWriteBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    // With no put area, every character comes here. A CR is passed on as it is, so CR LF in the
    // text is stored as CR CR LF.
    if (c == '\n' && traits_type::eq_int_type(m_pTarget->sputc('\r'), traits_type::eof()))
        return traits_type::eof();
    if (traits_type::eq_int_type(m_pTarget->sputc(c), traits_type::eof()))
        return traits_type::eof();
    return ch;
}

int CWriteBuf::sync() {
    return m_pTarget->pubsync();
}

CInputFile::CInputFile(const std::string& path, CtrlZ ctrlZ)
    : std::istream(nullptr), m_text(&m_file, ctrlZ) {
    // The base starts with a null buffer because m_text is not built yet. Installing it here also
    // clears the badbit that null set, so failbit has to be set after this call.
    rdbuf(&m_text);
    std::error_code ec;
    // UTF-8, in the wide form on Windows, so that any name opens.
    const std::filesystem::path fsPath = std::filesystem::u8path(path);
    const bool folder = std::filesystem::is_directory(fsPath, ec);
    if (folder || !m_file.open(fsPath, std::ios::in | std::ios::binary))
        setstate(std::ios::failbit);
}

CInputBytes::CInputBytes(const std::string& bytes, CtrlZ ctrlZ)
    : std::istream(nullptr), m_bytes(bytes, std::ios::in), m_text(&m_bytes, ctrlZ) {
    rdbuf(&m_text);
}

std::string ToBytes(const std::string& text) {
    std::stringbuf bytes;
    CWriteBuf writer(&bytes);
    std::ostream out(&writer);
    out << text;
    return bytes.str();
}

} // namespace textmode
