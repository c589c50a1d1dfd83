#include "tools/levels/search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/rules.h"
#include "tools/levels/moves.h"
#include "tools/levels/position_codec.h"
#include "tools/levels/position_store.h"

namespace levelkit {
namespace {

constexpr std::uint32_t NO_PARENT = 0xFFFFFFFFu;
// Successor marks used by the analysis besides position numbers.
constexpr std::uint32_t SUCC_CLEARED = 0xFFFFFFFFu;

// The breadth-first walk shared by Solve and Analyse. Each stored position
// keeps its parent and the move that reached it, so a path can be rebuilt.
class CBreadthFirst {
public:
    CBreadthFirst(const CPosition& start, std::size_t budget)
        : m_codec(start), m_store(m_codec.Words()), m_key(m_codec.Words()), m_nBudget(budget) {
        Add(start, NO_PARENT, 0);
    }

    // Plays every move from position `index`. `onMove(dir, next)`
    // sees each result; `next` is the number of the resulting position or
    // SUCC_CLEARED. Returns false when the budget was exceeded.
    template <class OnMove> bool Expand(std::uint32_t index, OnMove onMove) {
        CPosition from;
        m_codec.Decode(m_store.Key(index), from);
        for (int d = 0; d < 4; ++d) {
            CPosition to = from;
            if (rules::PlayMove(to, ALL_DIRECTIONS[d]) == rules::MoveResult::Cleared) {
                onMove(d, SUCC_CLEARED);
                continue;
            }
            const std::uint32_t next = Add(to, index, d);
            if (next == NO_PARENT)
                return false;
            onMove(d, next);
        }
        return true;
    }

    std::size_t Size() const { return m_store.Size(); }

    std::string PathTo(std::uint32_t index) const {
        std::string path;
        for (; m_parent[index] != NO_PARENT; index = m_parent[index])
            path += LetterOf(ALL_DIRECTIONS[m_move[index]]);
        std::reverse(path.begin(), path.end());
        return path;
    }

    std::size_t Bytes() const {
        return m_store.Bytes() + m_parent.capacity() * sizeof(std::uint32_t) + m_move.capacity();
    }

private:
    // The number of `position`, added when new; NO_PARENT past the budget.
    std::uint32_t Add(const CPosition& position, std::uint32_t parent, int dir) {
        m_codec.Encode(position, m_key.data());
        const auto [index, added] = m_store.Insert(m_key.data());
        if (added) {
            m_parent.push_back(parent);
            m_move.push_back(static_cast<std::uint8_t>(dir));
            if (m_store.Size() > m_nBudget)
                return NO_PARENT;
        }
        return index;
    }

    CPositionCodec m_codec;
    CPositionStore m_store;
    std::vector<std::uint64_t> m_key;
    std::vector<std::uint32_t> m_parent;
    std::vector<std::uint8_t> m_move;
    std::size_t m_nBudget;
};

// Marks every position from which some sequence of moves clears the level,
// walking the successor links backwards from the clearing moves.
std::size_t CountDeadEnds(const std::vector<std::uint32_t>& succ, std::size_t size) {
    std::vector<std::uint32_t> first(size + 1, 0);
    for (std::uint32_t s : succ)
        if (s != SUCC_CLEARED)
            ++first[s + 1];
    for (std::size_t i = 0; i < size; ++i)
        first[i + 1] += first[i];
    std::vector<std::uint32_t> preds(first[size]);
    std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
    std::vector<std::uint32_t> queue;
    std::vector<bool> winnable(size, false);
    for (std::size_t i = 0; i < succ.size(); ++i) {
        const auto from = static_cast<std::uint32_t>(i / 4);
        if (succ[i] == SUCC_CLEARED) {
            if (!winnable[from]) {
                winnable[from] = true;
                queue.push_back(from);
            }
        } else {
            preds[fill[succ[i]]++] = from;
        }
    }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t to = queue[q];
        for (std::uint32_t p = first[to]; p < first[to + 1]; ++p) {
            if (!winnable[preds[p]]) {
                winnable[preds[p]] = true;
                queue.push_back(preds[p]);
            }
        }
    }
    return size - queue.size();
}

// True when the caller asked the search to stop. Looked at once every few
// thousand positions, so the check costs nothing measurable.
bool CancelRequested(const SearchLimits& limits, std::uint32_t index) {
    constexpr std::uint32_t CHECK_EVERY = 4096;
    return limits.pCancel && index % CHECK_EVERY == 0 &&
           limits.pCancel->load(std::memory_order_relaxed);
}

} // namespace

SolveResult Solve(const CPosition& start, std::size_t budget) {
    return Solve(start, SearchLimits{budget, nullptr});
}

SolveResult Solve(const CPosition& start, const SearchLimits& limits) {
    SolveResult result;
    CBreadthFirst search(start, limits.budget);
    bool found = false;
    for (std::uint32_t i = 0; i < search.Size() && !found; ++i) {
        if (CancelRequested(limits, i)) {
            SolveResult cancelled;
            cancelled.outcome = SearchOutcome::Cancelled;
            return cancelled;
        }
        const bool withinBudget = search.Expand(i, [&](int d, std::uint32_t next) {
            if (next == SUCC_CLEARED && !found) {
                found = true;
                result.moves = search.PathTo(i) + LetterOf(ALL_DIRECTIONS[d]);
            }
        });
        if (!withinBudget && !found) {
            result.outcome = SearchOutcome::BudgetExceeded;
            break;
        }
    }
    if (found)
        result.outcome = SearchOutcome::Solved;
    result.nExplored = search.Size();
    result.nPeakBytes = search.Bytes();
    return result;
}

LevelAnalysis Analyse(const CPosition& start, std::size_t budget) {
    return Analyse(start, SearchLimits{budget, nullptr});
}

LevelAnalysis Analyse(const CPosition& start, const SearchLimits& limits) {
    LevelAnalysis result;
    CBreadthFirst search(start, limits.budget);
    std::vector<std::uint32_t> succ;
    bool found = false;
    for (std::uint32_t i = 0; i < search.Size(); ++i) {
        if (CancelRequested(limits, i)) {
            LevelAnalysis cancelled;
            cancelled.outcome = SearchOutcome::Cancelled;
            return cancelled;
        }
        const bool withinBudget = search.Expand(i, [&](int d, std::uint32_t next) {
            succ.push_back(next);
            if (next == SUCC_CLEARED && !found) {
                found = true;
                result.moves = search.PathTo(i) + LetterOf(ALL_DIRECTIONS[d]);
            }
        });
        if (!withinBudget) {
            result.outcome = SearchOutcome::BudgetExceeded;
            result.nReachable = search.Size();
            result.nPeakBytes = search.Bytes() + succ.capacity() * sizeof(std::uint32_t);
            return result;
        }
    }
    result.outcome = found ? SearchOutcome::Solved : SearchOutcome::NoSolution;
    result.nReachable = search.Size();
    result.nDeadEnds = CountDeadEnds(succ, search.Size());
    result.nPeakBytes = search.Bytes() + succ.capacity() * sizeof(std::uint32_t);
    return result;
}

} // namespace levelkit
