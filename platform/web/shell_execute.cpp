// Starting another program: a page starts none. The program's own path is
// the one the page gives it.
#include "platform/common/app_backend.h"

#include "platform/shell.h"

#include <cstring>

namespace {
constexpr const char* kProgramPath = "/zunt/zunt";
} // namespace

bool platform::backend::StartProgram(const char* /*lpFile*/, const std::string& /*params*/,
                                     const char* /*lpDirectory*/, int /*nShowCmd*/) {
    return false;
}

DWORD GetModuleFileName(HMODULE /*hModule*/, char* lpFilename, DWORD nSize) {
    const std::size_t n = std::strlen(kProgramPath);
    if (!lpFilename || n + 1 > nSize)
        return 0;
    std::memcpy(lpFilename, kProgramPath, n + 1);
    return DWORD(n);
}
