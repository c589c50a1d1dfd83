// Watches a folder for files being opened, written and replaced, so that a
// test can tell which files the program touched and how often. Windows tells
// no one of a file being opened, and neither do the files of a page, so there
// the watch sees nothing and says so (Watching()), and the tests check only
// what they can.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {

class CFileWatch {
public:
    explicit CFileWatch(const std::filesystem::path& folder);
    ~CFileWatch();
    CFileWatch(const CFileWatch&) = delete;
    CFileWatch& operator=(const CFileWatch&) = delete;

    // Whether this system lets the folder be watched.
    static bool Watching();

    // Collects what happened since the last call.
    void Poll();

    // Opens of the file name, for reading or writing.
    int Opens(const std::string& name) const;
    // Position of the first open of the file name among everything seen, or
    // -1 when it was not opened.
    int FirstOpen(const std::string& name) const;
    // Times the file name received new content: written in place and
    // closed, or another file renamed onto it.
    int Saves(const std::string& name) const;
    // Whether anything at all happened in the folder.
    bool Quiet() const { return m_events.empty(); }

    void Reset() { m_events.clear(); }

private:
    struct Event {
        unsigned mask;
        std::string name;
    };
    int Count(const std::string& name, unsigned mask) const;

    [[maybe_unused]] int m_fd = -1; // unused where nothing can be watched
    std::vector<Event> m_events;
};

} // namespace shelltest
