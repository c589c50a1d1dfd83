// Replacing a file so that a failure never loses its last good content.
#pragma once

#include <string>

namespace replacefile {

// Writes bytes to a new file beside path, under a name no other writer
// uses, and renames it over path only once every byte is written, flushed
// to the disk and the file closed. On any failure the new file is removed
// and path keeps what it held. False when path was not replaced (a missing
// folder, a full disk, a failing write).
bool Replace(const std::string& path, const std::string& bytes);

} // namespace replacefile
