// The one thread besides the interface's: it runs the level search, so that
// drawing, menus and repaints never wait for it. It touches no window and no
// platform object; it hands each finished answer over by posting a message
// to the window that asked, and keeps the answer until that window takes it.
#pragma once

#include "tools/levels/search.h"

#include "platform/wnd.h"

#include <atomic>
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

    // Asks for the analysis of position; a search that runs is cancelled and
    // a request not yet begun is replaced. When the answer is ready, message
    // nMessage is posted to hWnd with nGeneration as its wParam.
    void Start(HWND hWnd, UINT nMessage, const levelkit::CPosition& position, std::size_t nBudget,
               unsigned nGeneration);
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

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Request> m_pending;
    std::optional<Answer> m_answer;
    bool m_bQuit = false;
    // Set by the interface thread to stop the running search early.
    std::atomic<bool> m_bCancel{false};
    std::thread m_thread; // started by the first request
};
