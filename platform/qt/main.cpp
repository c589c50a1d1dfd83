// The program's entry point: hands the command line to the application
// object, checks for a display, starts the toolkit and runs the application
// object's start-up and message loop. The arguments also reach the
// application as its command line; the toolkit sees none of them.
#include "platform/qt/app_internal.h"

#include "platform/app.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The arguments joined by spaces, each holding a space in double quotes.
std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!line.empty())
            line += ' ';
        const bool bQuote = std::strchr(argv[i], ' ') != nullptr;
        line += bQuote ? "\"" + std::string(argv[i]) + "\"" : std::string(argv[i]);
    }
    return line;
}
// The program's file name, without its folder.
const char* ProgramName(int argc, char** argv) {
    if (argc < 1 || !argv[0] || !*argv[0])
        return "zunt";
    const char* slash = std::strrchr(argv[0], '/');
    return slash ? slash + 1 : argv[0];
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
        std::fprintf(stderr,
                     "%s: no display found (DISPLAY is not set); start it from a "
                     "graphical session\n",
                     ProgramName(argc, argv));
        return 1;
    }
    static const std::string cmdLine = CommandLine(argc, argv);
    if (CWinApp* pApp = AfxGetApp())
        pApp->m_lpCmdLine = cmdLine.c_str();
    // The program's own name becomes its windows' class, which tells the
    // game's windows from the editor's.
    int nToolkitArgc = 1;
    char name[] = "zunt";
    char* toolkitArgv[] = {argc > 0 ? argv[0] : name, nullptr};
    QApplication app(nToolkitArgc, toolkitArgv);
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pszAppID)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(pApp->m_pszAppID));
    return platform::RunApplication();
}
