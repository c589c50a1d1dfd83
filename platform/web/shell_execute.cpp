// Starting another program: a page starts none. The program's own path is
// the one the page gives it.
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

constexpr const char* kProgramPath = "/zunt/zunt";
} // namespace

HINSTANCE ShellExecute(HWND /*hwnd*/, const char* lpOperation, const char* lpFile,
                       const char* lpParameters, const char* lpDirectory, int /*nShowCmd*/) {
    if (!lpFile || (lpOperation && std::strcmp(lpOperation, "open") != 0))
        return Result(false);
    if (TestHandler())
        return Result(TestHandler()(lpFile, lpParameters ? lpParameters : "",
                                    lpDirectory ? lpDirectory : ""));
    return Result(false);
}

std::string platform::ProgramPath() {
    return kProgramPath;
}

namespace platform::testing {
void SetShellExecuteHandler(ShellExecuteHandler handler) {
    TestHandler() = std::move(handler);
}
} // namespace platform::testing
