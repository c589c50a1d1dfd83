// The program's entry point: checks for a display, starts the toolkit and
// runs the application object's start-up and message loop. The program takes
// no command-line arguments.
#include "platform/qt/app_internal.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
} // namespace

int main() {
    // Without a display the toolkit would abort with a long message; say in
    // one line what is missing instead.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs("zunt: no display found (DISPLAY is not set); start the game from a "
                   "graphical session\n",
                   stderr);
        return 1;
    }
    int argc = 1;
    char name[] = "zunt";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    return platform::qt::RunApplication();
}
