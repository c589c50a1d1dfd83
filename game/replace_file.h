// Replacing a file so that a failure never loses its last good content.
#pragma once

#include <string>
#include <system_error>

namespace replacefile {

// Writes bytes to a new file beside path, under a name no other writer
// uses, and renames it over path only once every byte is written, flushed
// to the disk and the file closed; the new file keeps the old one's
// permissions, and a link is followed to the file it names. On any failure
// the new file is removed and path keeps what it held. An existing file this
// process may not write is left alone. When no new file can be made beside
// it (a folder that may not be written), an existing file is written in
// place. False when path was not written (a missing folder, a file that may
// not be written, a full disk, a failing write); the system's reason is then
// in *pError.
bool Replace(const std::string& path, const std::string& bytes, std::error_code* pError = nullptr);

} // namespace replacefile
