// Starting another program, and finding this one's file.
#pragma once

#include "platform/wnd.h"

#ifdef _WIN32
// The platform's own ShellExecute stands in for the shell's, so that a test
// sees the programs it would start; the shell's header must not rename it.
#undef ShellExecute
#else
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

// The full path of this program's file (hModule null); returns its length,
// 0 when the buffer is too small. On Windows it is the system's own.
DWORD GetModuleFileName(HMODULE hModule, char* lpFilename, DWORD nSize);
#endif

// Starts the program lpFile with the arguments lpParameters (null for none)
// in the working folder lpDirectory (null: this program's), without waiting
// for it. Only the operation "open" (or null) is known. Returns a value
// greater than 32 when the program started.
HINSTANCE ShellExecute(HWND hwnd, const char* lpOperation, const char* lpFile,
                       const char* lpParameters, const char* lpDirectory, int nShowCmd);
