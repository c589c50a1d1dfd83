// Starting another program, and finding this one's file.
#pragma once

#include "platform/wnd.h"

#include <string>

#ifdef _WIN32
// The platform's own ShellExecute stands in for the shell's, so that a test
// sees the programs it would start; the shell's header must not rename it.
#undef ShellExecute
#else
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
#endif

namespace platform {
// The full path of this program's file in UTF-8, whatever characters its
// folders are named with; empty when the system does not tell.
std::string ProgramPath();
} // namespace platform

// Starts the program lpFile with the arguments lpParameters (null for none)
// in the working folder lpDirectory (null: this program's), without waiting
// for it. Only the operation "open" (or null) is known. Returns a value
// greater than 32 when the program started.
HINSTANCE ShellExecute(HWND hwnd, const char* lpOperation, const char* lpFile,
                       const char* lpParameters, const char* lpDirectory, int nShowCmd);
