// The program's compiled resource file (.res), linked into the program as bytes.
#pragma once

#include <cstddef>

namespace zunt_res {

// The first byte of the .res image; aligned for the file's 32-bit fields.
const unsigned char* Data();

// The size of the .res image in bytes.
std::size_t Size();

} // namespace zunt_res

namespace zunt_res {

// The program's bitmaps drawn again for screens of higher pixel density:
// per scale, a compiled resource file holding them under the program's ids.
struct ScaledFile {
    int nPercent; // 150 for pictures drawn at 1.5 times the size
    const unsigned char* pData;
    std::size_t nSize;
};

// The files in increasing scale; nCount receives how many there are.
const ScaledFile* ScaledFiles(std::size_t& nCount);

} // namespace zunt_res
