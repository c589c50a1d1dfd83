// Starting another program, and finding this one's file.
#pragma once

#include "platform/wnd.h"

#ifndef _WIN32
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

// Starts lpFile with the arguments lpParameters (null for none) in the
// working folder lpDirectory (null: this program's), without waiting for it.
// Only the operation "open" (or null) is known. Returns a value greater than
// 32 when the program started.
HINSTANCE ShellExecute(HWND hwnd, const char* lpOperation, const char* lpFile,
                       const char* lpParameters, const char* lpDirectory, int nShowCmd);
// The full path of this program's file (hModule null); returns its length,
// 0 when the buffer is too small.
DWORD GetModuleFileName(HMODULE hModule, char* lpFilename, DWORD nSize);
#endif
