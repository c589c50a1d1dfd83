// The one thread besides the interface's: it runs the level search, so that
// drawing, menus and repaints never wait for it. It touches no window and no
// platform object; it tells the window that asked by posting a message
// whenever it knows more (the positions walked so far, the shortest solution
// the moment it is found, the whole analysis at the end) and keeps what it
// knows until that window takes it.
#pragma once

#include "tools/levels/search.h"

#include "platform/wnd.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>

class CSearchWorker {
public:
    CSearchWorker() = default;
    // Cancels the running search and waits for the thread to end.
    ~CSearchWorker();
    CSearchWorker(const CSearchWorker&) = delete;
    CSearchWorker& operator=(const CSearchWorker&) = delete;

    // What a message's lParam says is new.
    enum News : LPARAM { NEWS_PROGRESS = 0, NEWS_DONE = 1 };

    // Asks for the analysis of position; a search that runs is cancelled and
    // a request not yet begun is replaced. Message nMessage is posted to
    // hWnd with nGeneration as its wParam and a News as its lParam: progress
    // now and then, and at once when the shortest solution is found, done
    // when the answer is ready.
    void Start(HWND hWnd, UINT nMessage, const levelkit::CPosition& position, std::size_t nBudget,
               unsigned nGeneration);
    // The progress of generation nGeneration: the positions stored so far and
    // the shortest solution, empty until found. False for another generation.
    bool TakeProgress(unsigned nGeneration, std::size_t& nPositions, std::string& shortest);
    // Hands over the answer of generation nGeneration; false when the answer
    // held is of another generation (an older search) or there is none.
    bool TakeAnswer(unsigned nGeneration, levelkit::LevelAnalysis& analysis);
    // Cancels whatever runs or waits; nothing more is posted until Start.
    void Cancel();

private:
    struct Request {
        HWND hWnd = nullptr;
        UINT nMessage = 0;
        levelkit::CPosition position;
        std::size_t nBudget = 0;
        unsigned nGeneration = 0;
    };
    struct Answer {
        unsigned nGeneration = 0;
        levelkit::LevelAnalysis analysis;
    };

    void Run();
    // Called on the worker's thread by the search.
    void Tell(const Request& request, std::size_t nPositions, const std::string* pShortest);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Request> m_pending;
    std::optional<Answer> m_answer;
    // The running search's progress, for its generation.
    unsigned m_nProgressGeneration = 0;
    std::size_t m_nPositions = 0;
    std::string m_strShortest;
    std::chrono::steady_clock::time_point m_lastTold;
    bool m_bQuit = false;
    // Set by the interface thread to stop the running search early.
    std::atomic<bool> m_bCancel{false};
    std::thread m_thread; // started by the first request
};
