// Writes a picture as a PNG file: 8-bit RGB, deflate without compression.
#pragma once

#include "platform/resfile/resfile.h"

#include <string>

namespace shelltest {

bool WritePng(const std::string& path, const platform::res::Image& image);

} // namespace shelltest
