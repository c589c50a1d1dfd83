// The program's entry point: hands the command line to the application
// object, checks for a display, starts the toolkit and runs the application
// object's start-up and message loop. The toolkit sees no argument.
#include "platform/qt/app_internal.h"

#include "platform/app.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
} // namespace

int main(int argc, char* argv[]) {
    // Before the display check, so that what needs no window works without one.
    if (CWinApp* pApp = AfxGetApp()) {
        const int nExitCode = pApp->ProcessCommandLine(argc, argv);
        if (nExitCode != -1)
            return nExitCode;
    }
    // Without a display the toolkit would abort with a long message; say in
    // one line what is missing instead.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs("zunt: no display found (DISPLAY is not set); start the game from a "
                   "graphical session\n",
                   stderr);
        return 1;
    }
    int nToolkitArgc = 1;
    char name[] = "zunt";
    char* toolkitArgv[] = {name, nullptr};
    QApplication app(nToolkitArgc, toolkitArgv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZUNT_APP_ID));
    return platform::qt::RunApplication();
}
