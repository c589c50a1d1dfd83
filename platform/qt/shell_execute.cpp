// Starting another program detached from this one, and this program's path.
#include "platform/common/app_backend.h"

#include "platform/shell.h"

#include <QCoreApplication>
#include <QProcess>

bool platform::backend::StartProgram(const char* lpFile, const std::string& params,
                                     const char* lpDirectory, int /*nShowCmd*/) {
    const std::string directory = lpDirectory ? lpDirectory : "";
    // Splits at spaces but keeps double-quoted text together: a "b c" becomes two arguments, a and
    // b c.
    const QStringList args = QProcess::splitCommand(QString::fromUtf8(params.c_str()));
    // True means the program was started; its exit is not awaited.
    return QProcess::startDetached(QString::fromUtf8(lpFile), args,
                                   QString::fromUtf8(directory.c_str()));
}

std::string platform::ProgramPath() {
    // Qt needs the application object to exist before this call.
    return QCoreApplication::applicationFilePath().toStdString();
}
