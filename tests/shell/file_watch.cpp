/*
 * Turns the kernel's inotify events for one folder into a list that the counting methods search.
 * Poll() moves the queued events into that list and the queries read nothing else, so Poll() must
 * run before them, and before Reset() too, or events still queued turn up later as new. Where
 * nothing can be watched, stubs answer as if nothing had happened, so callers must ask Watching()
 * first.
 */
#include "file_watch.h"

#include <stdexcept>

#if defined(_WIN32) || defined(__EMSCRIPTEN__)

namespace shelltest {

CFileWatch::CFileWatch(const std::filesystem::path& /*folder*/) {}
CFileWatch::~CFileWatch() = default;
bool CFileWatch::Watching() {
    return false;
}
void CFileWatch::Poll() {}
int CFileWatch::Count(const std::string& /*name*/, unsigned /*mask*/) const {
    return 0;
}
int CFileWatch::Opens(const std::string& /*name*/) const {
    return 0;
}
int CFileWatch::FirstOpen(const std::string& /*name*/) const {
    return -1;
}
int CFileWatch::Saves(const std::string& /*name*/) const {
    return 0;
}

} // namespace shelltest

#else

#include <sys/inotify.h>
#include <unistd.h>

namespace shelltest {

bool CFileWatch::Watching() {
    return true;
}

CFileWatch::CFileWatch(const std::filesystem::path& folder) {
    // Non-blocking, so that the read in Poll() fails once the queue is empty instead of waiting
    // for the next event.
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0 ||
        ::inotify_add_watch(m_fd, folder.c_str(),
                            IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

CFileWatch::~CFileWatch() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void CFileWatch::Poll() {
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            // The name is padded with null bytes, which reading it as a C string drops. Events on
            // the folder itself carry no name.
            m_events.push_back({e->mask, e->len ? std::string(e->name) : std::string()});
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
}

int CFileWatch::Count(const std::string& name, unsigned mask) const {
    int n = 0;
    for (const Event& e : m_events)
        if ((e.mask & mask) && e.name == name)
            ++n;
    return n;
}

int CFileWatch::Opens(const std::string& name) const {
    return Count(name, IN_OPEN);
}

int CFileWatch::FirstOpen(const std::string& name) const {
    // The index counts events of every file, so the results for two names tell which was opened
    // first.
    for (std::size_t i = 0; i < m_events.size(); ++i)
        if ((m_events[i].mask & IN_OPEN) && m_events[i].name == name)
            return int(i);
    return -1;
}

int CFileWatch::Saves(const std::string& name) const {
    return Count(name, IN_CLOSE_WRITE | IN_MOVED_TO);
}

} // namespace shelltest

#endif
