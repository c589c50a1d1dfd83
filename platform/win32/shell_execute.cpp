// Starting another program as a process of its own, and this program's own
// path. A program is started by the kernel directly: opening documents with
// the shell is not needed, and the game need not load the shell's DLL.
#include "platform/win32/win32_internal.h"

#include "platform/shell.h"

#include <cstring>

namespace {
// The program's name in double quotes, then its arguments, as the program
// reads its command line.
std::string CommandLine(const std::string& file, const std::string& params) {
    std::string line = "\"" + file + "\"";
    if (!params.empty())
        line += " " + params;
    return line;
}

bool StartProcess(const std::string& file, const std::string& params, const char* lpDirectory,
                  int nShowCmd) {
    namespace pw = platform::win32;
    std::wstring line = pw::WideFromUtf8(CommandLine(file, params));
    const std::wstring wideFile = pw::WideFromUtf8(file);
    const std::wstring wideDirectory = lpDirectory ? pw::WideFromUtf8(lpDirectory) : L"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = WORD(nShowCmd);
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(wideFile.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          lpDirectory ? wideDirectory.c_str() : nullptr, &si, &pi))
        return false;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return true;
}
} // namespace

bool platform::backend::StartProgram(const char* lpFile, const std::string& params,
                                     const char* lpDirectory, int nShowCmd) {
    const char* directory = lpDirectory && *lpDirectory ? lpDirectory : nullptr;
    return StartProcess(lpFile, params, directory, nShowCmd);
}

// Room for the longest path the system has; a path that did not fit would
// come back cut, filling the buffer.
std::string platform::ProgramPath() {
    std::wstring path(32768, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0 || n >= path.size())
        return std::string();
    return win32::Utf8FromWide(path.c_str(), int(n));
}
