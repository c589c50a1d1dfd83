// Starting another program detached from this one, and this program's path.
#include "platform/common/app_backend.h"

#include "platform/shell.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstring>

bool platform::backend::StartProgram(const char* lpFile, const std::string& params,
                                     const char* lpDirectory, int /*nShowCmd*/) {
    const std::string directory = lpDirectory ? lpDirectory : "";
    const QStringList args = QProcess::splitCommand(QString::fromUtf8(params.c_str()));
    return QProcess::startDetached(QString::fromUtf8(lpFile), args,
                                   QString::fromUtf8(directory.c_str()));
}

DWORD GetModuleFileName(HMODULE /*hModule*/, char* lpFilename, DWORD nSize) {
    const std::string path = QCoreApplication::applicationFilePath().toStdString();
    if (!lpFilename || path.size() + 1 > nSize)
        return 0;
    std::memcpy(lpFilename, path.c_str(), path.size() + 1);
    return DWORD(path.size());
}
