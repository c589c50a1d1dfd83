// Starting another program detached from this one, and this program's path.
#include "platform/shell.h"
#include "platform/testing.h"

#include <QCoreApplication>
#include <QProcess>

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
                       const char* lpParameters, const char* lpDirectory, int /*nShowCmd*/) {
    if (!lpFile || (lpOperation && std::strcmp(lpOperation, "open") != 0))
        return Result(false);
    const std::string params = lpParameters ? lpParameters : "";
    const std::string directory = lpDirectory ? lpDirectory : "";
    if (TestHandler())
        return Result(TestHandler()(lpFile, params, directory));
    const QStringList args = QProcess::splitCommand(QString::fromUtf8(params.c_str()));
    return Result(QProcess::startDetached(QString::fromUtf8(lpFile), args,
                                          QString::fromUtf8(directory.c_str())));
}

std::string platform::ProgramPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

namespace platform::testing {
void SetShellExecuteHandler(ShellExecuteHandler handler) {
    TestHandler() = std::move(handler);
}
} // namespace platform::testing
