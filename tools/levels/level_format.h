// Strict validation of a level file's bytes, for level authors. The game
// itself reads anything; this pass says where a file departs from the format
// of ten lines of ten codes and a par line of one or two digits.
#pragma once

#include <string>
#include <vector>

namespace levelkit {

struct FormatDiagnostic {
    int nLine = 0;   // from 1
    int nColumn = 0; // from 1, in bytes
    std::string reason;
    bool bWarning = false; // the game reads the file as meant all the same
};

// Checks the raw bytes of a level file; line ends may be LF or CR LF. Returns
// the problems found, in file order; none when the file is well formed. A
// UTF-8 byte order mark at the start is only a warning: the game skips it.
std::vector<FormatDiagnostic> CheckLevelFormat(const std::string& bytes);

} // namespace levelkit
