// Text mode as the Windows C run-time has it, on every system, so that files
// read and write the same bytes everywhere.
//
// Reading: CR LF reads as one LF, a lone LF is a line end too, a CR not
// followed by LF reads as itself (13), and byte 26 ends the readable text
// unless told to be an ordinary byte. Writing: every LF is stored as CR LF.
#pragma once

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace textmode {

enum class CtrlZ { EndsText, Ordinary };

// Reads text from the raw bytes of another buffer.
class CReadBuf : public std::streambuf {
public:
    explicit CReadBuf(std::streambuf* pSource, CtrlZ ctrlZ = CtrlZ::EndsText);

protected:
    int_type underflow() override;

private:
    static constexpr int kChunk = 256;

    std::streambuf* m_pSource;
    bool m_bCtrlZEnds;
    bool m_bEnded = false; // byte 26 was met: nothing more is readable
    char m_buffer[kChunk];
};

// Writes text into another buffer as raw bytes.
class CWriteBuf : public std::streambuf {
public:
    explicit CWriteBuf(std::streambuf* pTarget) : m_pTarget(pTarget) {}

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    std::streambuf* m_pTarget;
};

// An input file read in text mode. Opening never creates the file; the
// stream is in the fail state when the file cannot be opened (a folder
// cannot be opened either).
class CInputFile : public std::istream {
public:
    explicit CInputFile(const std::string& path, CtrlZ ctrlZ = CtrlZ::EndsText);

private:
    std::filebuf m_file;
    CReadBuf m_text;
};

// A text-mode reader over bytes held in memory (tests, fuzzing).
class CInputBytes : public std::istream {
public:
    explicit CInputBytes(const std::string& bytes, CtrlZ ctrlZ = CtrlZ::EndsText);

private:
    std::stringbuf m_bytes;
    CReadBuf m_text;
};

// The bytes that writing text in text mode stores.
std::string ToBytes(const std::string& text);

} // namespace textmode
