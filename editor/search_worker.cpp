/*
 * Runs level searches one at a time on a worker thread. Start leaves a request under the mutex,
 * raises the cancel flag and wakes Run, which takes the request and searches. Results are stored
 * under the same mutex before a message is posted, and the window then fetches them with
 * TakeProgress or TakeAnswer. The generation number ties request, message and result together, so
 * news of an older search is turned away.
 */
#include "editor/search_worker.h"

CSearchWorker::~CSearchWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
        m_pending.reset();
        m_bCancel = true;
    }
    // The lock is released before the join, since Run needs the mutex to wake and see m_bQuit.
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void CSearchWorker::Start(HWND hWnd, UINT nMessage, const levelkit::CPosition& position,
                          std::size_t nBudget, unsigned nGeneration) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = Request{hWnd, nMessage, position, nBudget, nGeneration};
        m_bCancel = true;
    }
    m_wake.notify_one();
    // The request is already stored, so a thread started here finds it without needing the notify
    // above.
    if (!m_thread.joinable())
        m_thread = std::thread(&CSearchWorker::Run, this);
}

void CSearchWorker::Cancel() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.reset();
    m_bCancel = true;
}

bool CSearchWorker::TakeProgress(unsigned nGeneration, std::size_t& nPositions,
                                 std::string& shortest) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nProgressGeneration != nGeneration)
        return false;
    // Progress is copied and stays for later calls, whereas TakeAnswer moves the answer out and
    // gives it only once.
    nPositions = m_nPositions;
    shortest = m_strShortest;
    return true;
}

bool CSearchWorker::TakeAnswer(unsigned nGeneration, levelkit::LevelAnalysis& analysis) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_answer || m_answer->nGeneration != nGeneration)
        return false;
    analysis = std::move(m_answer->analysis);
    m_answer.reset();
    return true;
}

// The cancel flag is cleared under the lock that hands over the request, so
// a request made while the last search ran still cancels only that search.
void CSearchWorker::Run() {
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition is tested before sleeping, so a request made while a search ran is
            // picked up even though its notify found nobody waiting.
            m_wake.wait(lock, [this] { return m_bQuit || m_pending.has_value(); });
            if (m_bQuit)
                return;
            request = std::move(*m_pending);
            m_pending.reset();
            m_bCancel = false;
            m_nProgressGeneration = request.nGeneration;
            m_nPositions = 0;
            m_strShortest.clear();
            // Starting the clock here holds back the first count of positions for the full
            // interval too.
            m_lastTold = std::chrono::steady_clock::now();
        }
        levelkit::SearchLimits limits{request.nBudget, &m_bCancel};
        // The callbacks hold request by reference, so it must outlive Analyse; the 0 is ignored
        // when a solution is passed.
        limits.onShortest = [&](const std::string& moves) { Tell(request, 0, &moves); };
        limits.onProgress = [&](std::size_t nPositions) { Tell(request, nPositions, nullptr); };
        const levelkit::LevelAnalysis analysis = levelkit::Analyse(request.position, limits);
        if (analysis.outcome == levelkit::SearchOutcome::Cancelled)
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bCancel)
                continue; // finished just as a newer request came: never shown
            // Stored before the message goes out, so the window finds the answer when it reacts.
            m_answer = Answer{request.nGeneration, analysis};
        }
        ::PostMessage(request.hWnd, request.nMessage, WPARAM(request.nGeneration), NEWS_DONE);
    }
}

// The shortest solution is told at once; the count of positions only every
// few tens of milliseconds, so that a long search does not flood the
// window's queue.
void CSearchWorker::Tell(const Request& request, std::size_t nPositions,
                         const std::string* pShortest) {
    constexpr auto PROGRESS_EVERY = std::chrono::milliseconds(40);
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bCancel)
            return;
        if (pShortest) {
            m_strShortest = *pShortest;
        } else {
            // The count is kept even when no message follows, so TakeProgress sees the newest one.
            // After a message at 0 ms, counts at 10 and 30 ms are only stored; one at 40 ms is
            // posted.
            m_nPositions = nPositions;
            if (now - m_lastTold < PROGRESS_EVERY)
                return;
        }
        m_lastTold = now;
    }
    ::PostMessage(request.hWnd, request.nMessage, WPARAM(request.nGeneration), NEWS_PROGRESS);
}
