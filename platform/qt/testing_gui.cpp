// The toolkit's application object for test programs, on the offscreen
// platform unless the environment names another.
#include "platform/testing.h"

#include <QApplication>

namespace platform::testing {

void InitOffscreen() {
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps references to these for its whole life.
    static int argc = 1;
    static char name[] = "zunt-test";
    static char* argv[] = {name, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    (void)pApp;
}

int EndTestProgram(int nExitCode) {
    return nExitCode;
}

} // namespace platform::testing
