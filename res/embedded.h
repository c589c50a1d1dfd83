// The program's compiled resource file (.res), linked into the program as bytes.
#pragma once

#include <cstddef>

namespace zunt_res {

// The first byte of the .res image; aligned for the file's 32-bit fields.
const unsigned char* Data();

// The size of the .res image in bytes.
std::size_t Size();

} // namespace zunt_res
