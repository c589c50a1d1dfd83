// ShellExecute on every backend: only "open" (or no operation) starts a
// file, as a program; a test may see the start instead of it.
#include "platform/common/app_backend.h"

#include "platform/shell.h"
#include "platform/testing.h"

#include <cstdint>
#include <cstring>

namespace {
platform::testing::ShellExecuteHandler& TestHandler() {
    static platform::testing::ShellExecuteHandler handler;
    return handler;
}

// The values the window system gives for a start that worked and for a file
// it could not start.
HINSTANCE Result(bool bStarted) {
    return reinterpret_cast<HINSTANCE>(std::uintptr_t(bStarted ? 33 : 2));
}
} // namespace

HINSTANCE ShellExecute(HWND /*hwnd*/, const char* lpOperation, const char* lpFile,
                       const char* lpParameters, const char* lpDirectory, int nShowCmd) {
    if (!lpFile || (lpOperation && std::strcmp(lpOperation, "open") != 0))
        return Result(false);
    const std::string params = lpParameters ? lpParameters : "";
    if (TestHandler())
        return Result(TestHandler()(lpFile, params, lpDirectory ? lpDirectory : ""));
    return Result(platform::backend::StartProgram(lpFile, params, lpDirectory, nShowCmd));
}

namespace platform::testing {
void SetShellExecuteHandler(ShellExecuteHandler handler) {
    TestHandler() = std::move(handler);
}
} // namespace platform::testing
