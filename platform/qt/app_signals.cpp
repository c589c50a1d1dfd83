// Requests to close that come from outside the window: SIGTERM and SIGINT
// from the terminal, and the end of the desktop session. Each closes the main
// window the way its close box does, so its WM_DESTROY runs once.
#include "platform/qt/app_internal.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::qt {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and does the real work.
int s_signalFds[2] = {-1, -1};
QSocketNotifier* s_pNotifier = nullptr;
QMetaObject::Connection s_commitConnection;
struct sigaction s_oldTerm;
struct sigaction s_oldInt;

extern "C" void OnCloseSignal(int) {
    const char byte = 1;
    const ssize_t n = ::write(s_signalFds[0], &byte, 1);
    (void)n;
}

void OnSignalReadable() {
    char buffer[16];
    while (::read(s_signalFds[1], buffer, sizeof buffer) > 0) {
    }
    platform::SetSessionEnding();
    CloseMainWindow();
}

} // namespace

void InstallCloseRequests() {
    if (s_pNotifier)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalFds) != 0)
        return;
    for (int fd : s_signalFds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    s_pNotifier = new QSocketNotifier(s_signalFds[1], QSocketNotifier::Read);
    QObject::connect(s_pNotifier, &QSocketNotifier::activated, s_pNotifier,
                     [] { OnSignalReadable(); });

    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &s_oldTerm);
    ::sigaction(SIGINT, &action, &s_oldInt);

#ifndef QT_NO_SESSIONMANAGER
    // The session is ending: close now, while the program may still save.
    if (auto* pApp = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        s_commitConnection = QObject::connect(pApp, &QGuiApplication::commitDataRequest, pApp, [] {
            platform::SetSessionEnding();
            CloseMainWindow();
        });
#endif
}

void RemoveCloseRequests() {
    if (!s_pNotifier)
        return;
    ::sigaction(SIGTERM, &s_oldTerm, nullptr);
    ::sigaction(SIGINT, &s_oldInt, nullptr);
    QObject::disconnect(s_commitConnection);
    delete s_pNotifier;
    s_pNotifier = nullptr;
    ::close(s_signalFds[0]);
    ::close(s_signalFds[1]);
    s_signalFds[0] = s_signalFds[1] = -1;
}

} // namespace platform::qt
