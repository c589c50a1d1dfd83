// Starting another program: a page starts none. The program's own path is
// the one the page gives it.
#include "platform/common/app_backend.h"

#include "platform/shell.h"

namespace {
constexpr const char* kProgramPath = "/zunt/zunt";
} // namespace

bool platform::backend::StartProgram(const char* /*lpFile*/, const std::string& /*params*/,
                                     const char* /*lpDirectory*/, int /*nShowCmd*/) {
    return false;
}

std::string platform::ProgramPath() {
    return kProgramPath;
}
