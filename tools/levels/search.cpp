#include "tools/levels/search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/rules.h"
#include "tools/levels/huge_page_allocator.h"
#include "tools/levels/moves.h"
#include "tools/levels/position_codec.h"
#include "tools/levels/position_store.h"
#include "tools/levels/tile_board.h"

namespace levelkit {
namespace {

constexpr std::uint32_t NO_POSITION = 0xFFFFFFFFu;
// Successor marks besides position numbers: the move clears the level; the
// move leads where the same move led from the position this one was first
// found from (see CBreadthFirst).
constexpr std::uint32_t SUCC_CLEARED = 0xFFFFFFFFu;
constexpr std::uint32_t SUCC_AS_FROM_FINDER = 0xFFFFFFFEu;

// Directions are numbered as in ALL_DIRECTIONS: Left, Right, Up, Down.
int OppositeOf(int dir) {
    return dir ^ 1;
}
// Position numbers are 32 bits, two values being marks.
constexpr std::size_t MOST_POSITIONS = 0xFFFFFFFDu;

// The breadth-first walk shared by Solve and Analyse. Positions are numbered
// in the order they are found, so the numbers of one depth form a range.
// Nothing links a position to its parent: a path is rebuilt backwards by
// replaying the moves of the depth before, and the key's spare bits keep the
// low bits of the number of the position it was first found from (its
// finder) so that only a few need replaying.
//
// The spare bits also keep the move that found it, when that move cleared
// nothing. Such a move only slid the finder's tiles along its line: the
// position is closed up toward that move, and the opposite move closes the
// same tiles in the same order up toward the other end, exactly as that
// opposite move did from the finder. So of its four moves, one changes
// nothing and one leads where the finder's went, which the walk has already
// stored; neither is played.
class CBreadthFirst {
public:
    CBreadthFirst(const CPosition& start, std::size_t budget)
        : m_codec(start), m_nBudget(std::min(budget, MOST_POSITIONS - 1)),
          m_store(m_codec.Words(), m_codec.KeyMask(), m_nBudget + 1), m_from(m_codec.Layout()),
          m_to(m_codec.Layout()) {
        // The move takes its bits first only where enough are left for the
        // hint to spare a path most of its replaying.
        int shift = m_codec.SpareShift();
        if (m_codec.SpareBits() >= MOVE_BITS + LEAST_HINT_BITS) {
            m_nMoveShift = shift;
            shift += MOVE_BITS;
        }
        m_nHintShift = shift;
        m_nHintBits = std::min(32, 64 - shift);
        m_from.SetPosition(start);
        std::vector<std::uint64_t> key(m_codec.Words());
        m_codec.Encode(m_from, key.data());
        m_store.Insert(key.data(), m_store.HashOf(key.data()));
        for (Moves& moves : m_moves)
            moves.keys.resize(4 * key.size());
    }

    // Plays every move from position `index`; positions must be expanded in
    // the order of their numbers. `onMove(dir, next)` sees each result;
    // `next` is the number of the resulting position, SUCC_CLEARED or
    // SUCC_AS_FROM_FINDER. Returns false when the budget was exceeded.
    template <class OnMove> bool Expand(std::uint32_t index, OnMove onMove) {
        if (index == m_nDepthEnd) {
            m_depthStarts.push_back(index);
            m_nDepthEnd = static_cast<std::uint32_t>(m_store.Size());
        }
        // The moves of the position after next are played now, so that the
        // table slots their keys will be looked up in arrive while this
        // position's and the next one's moves are stored. Once the store
        // outgrows the processor's caches, the next one's keys are looked up
        // now, so that the stored keys they will be compared with arrive
        // while this position's moves are stored.
        const Moves& ready = Prepared(index);
        if (index + std::size_t{2} < m_store.Size())
            Prepared(index + 2);
        Moves& after = m_moves[(index + 1) % 3];
        if (m_store.Size() >= LOOK_AHEAD_FROM && after.nIndex == index + 1)
            for (Successor& next : after.next)
                if (next.bNew)
                    m_store.Look(next.look);
        const std::size_t words = m_codec.Words();
        for (int d = 0; d < 4; ++d) {
            const Successor& next = ready.next[d];
            if (next.bCleared) {
                onMove(d, SUCC_CLEARED);
                continue;
            }
            if (next.bAsFromFinder) {
                onMove(d, SUCC_AS_FROM_FINDER);
                continue;
            }
            if (!next.bNew) {
                onMove(d, index);
                continue;
            }
            const auto [number, added] = m_store.Insert(&ready.keys[d * words], next.look);
            if (added && m_store.Size() > m_nBudget)
                return false;
            onMove(d, number);
        }
        return true;
    }

    std::size_t Size() const { return m_store.Size(); }

    // A shortest move string from the start to position `index`, which lies
    // in a depth already expanded or being expanded.
    std::string PathTo(std::uint32_t index) const {
        std::string path;
        std::size_t depth = std::upper_bound(m_depthStarts.begin(), m_depthStarts.end(), index) -
                            m_depthStarts.begin() - 1;
        for (; depth > 0; --depth) {
            int dir = 0;
            index = ParentOf(index, depth, dir);
            path += LetterOf(ALL_DIRECTIONS[dir]);
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    std::size_t Bytes() const {
        return m_store.Bytes() + m_depthStarts.capacity() * sizeof(std::uint32_t);
    }

private:
    struct Successor {
        bool bCleared = false;
        bool bAsFromFinder = false; // not played: known to lead where the finder's did
        bool bNew = false;          // differs from the position it came from
        CPositionStore::CLook look; // its hash, and where the table has it if looked up
    };
    // The four moves from one position, played but not yet stored.
    struct Moves {
        std::uint32_t nIndex = NO_POSITION;
        Successor next[4];
        std::vector<std::uint64_t> keys; // four keys
    };

    // The moves of position `index`, played now unless they already were.
    const Moves& Prepared(std::uint32_t index) {
        Moves& moves = m_moves[index % 3];
        if (moves.nIndex != index)
            Prepare(index, moves);
        return moves;
    }

    void Prepare(std::uint32_t index, Moves& moves) {
        const std::size_t words = m_codec.Words();
        moves.nIndex = index;
        const std::uint64_t* from = m_store.Key(index);
        const int foundBy = FoundBy(from[words - 1]);
        m_codec.Decode(from, m_from);
        for (int d = 0; d < 4; ++d) {
            Successor& next = moves.next[d];
            next.bCleared = false;
            next.bAsFromFinder = foundBy >= 0 && d == OppositeOf(foundBy);
            next.bNew = false;
            if (next.bAsFromFinder || d == foundBy)
                continue;
            m_to = m_from;
            bool changed = false;
            next.bCleared = rules::PlayTileMove(m_to, ALL_DIRECTIONS[d], changed,
                                                IsSettled(index)) == rules::MoveResult::Cleared;
            next.bNew = !next.bCleared && changed;
            if (!next.bNew)
                continue;
            std::uint64_t* key = &moves.keys[d * words];
            m_codec.Encode(m_to, key);
            const bool slidOnly = m_to.TileCount() == m_from.TileCount();
            key[words - 1] |= HintOf(index) | MoveNote(slidOnly ? d : -1);
            next.look = CPositionStore::CLook();
            next.look.nHash = m_store.HashOf(key);
            m_store.PrefetchSlot(next.look.nHash);
        }
    }

    // Every position but the start is what a whole move left behind.
    static bool IsSettled(std::uint32_t index) { return index != 0; }

    // The move noted in the spare bits: 0 for none, else 1 + its direction.
    std::uint64_t MoveNote(int dir) const {
        return m_nMoveShift < 0 ? 0 : static_cast<std::uint64_t>(dir + 1) << m_nMoveShift;
    }
    // The direction of the move that found a position without clearing, from
    // the last word of its key; -1 when not known.
    int FoundBy(std::uint64_t lastWord) const {
        if (m_nMoveShift < 0)
            return -1;
        return static_cast<int>((lastWord >> m_nMoveShift) & ((1u << MOVE_BITS) - 1)) - 1;
    }

    std::uint64_t HintOf(std::uint32_t parent) const {
        if (m_nHintBits == 0)
            return 0;
        const std::uint64_t low = parent & ((std::uint64_t{1} << m_nHintBits) - 1);
        return low << m_nHintShift;
    }

    // A position of depth - 1 with a move to `index` (of `depth`), and the
    // move. Uses boards of its own: it runs while a position is expanded.
    std::uint32_t ParentOf(std::uint32_t index, std::size_t depth, int& dir) const {
        const std::size_t words = m_codec.Words();
        const std::uint64_t mask = m_codec.KeyMask();
        const std::vector<std::uint64_t> target(m_store.Key(index), m_store.Key(index) + words);
        std::vector<std::uint64_t> key(words);
        const std::uint64_t first = m_depthStarts[depth - 1], end = m_depthStarts[depth];
        std::uint64_t step = 1, p = first;
        if (m_nHintBits > 0) {
            // Only numbers whose low bits match the hint can be the parent.
            const std::uint64_t low =
                (target.back() >> m_nHintShift) & ((std::uint64_t{1} << m_nHintBits) - 1);
            const std::uint64_t period = std::uint64_t{1} << m_nHintBits;
            step = period;
            p = first + (low + period - first % period) % period;
        }
        CTileBoard from(m_codec.Layout()), to(m_codec.Layout());
        for (; p < end; p += step) {
            m_codec.Decode(m_store.Key(static_cast<std::uint32_t>(p)), from);
            for (int d = 0; d < 4; ++d) {
                to = from;
                bool changed = false;
                if (rules::PlayTileMove(to, ALL_DIRECTIONS[d], changed,
                                        IsSettled(static_cast<std::uint32_t>(p))) ==
                        rules::MoveResult::Cleared ||
                    !changed)
                    continue;
                m_codec.Encode(to, key.data());
                bool same = ((key.back() ^ target.back()) & mask) == 0;
                for (std::size_t w = 0; same && w + 1 < words; ++w)
                    same = key[w] == target[w];
                if (same) {
                    dir = d;
                    return static_cast<std::uint32_t>(p);
                }
            }
        }
        return static_cast<std::uint32_t>(first); // not reached: each position has a parent
    }

    // Positions stored before keys are looked up ahead: about a megabyte of
    // keys and table, past which a stored key is rarely in the cache.
    static constexpr std::size_t LOOK_AHEAD_FROM = std::size_t{1} << 16;
    // The spare bits of a key: the move note, if there is room, then the hint.
    static constexpr int MOVE_BITS = 3;
    static constexpr int LEAST_HINT_BITS = 5;

    CPositionCodec m_codec;
    int m_nMoveShift = -1; // -1: no move note
    int m_nHintShift = 64;
    int m_nHintBits = 0;
    std::size_t m_nBudget;
    CPositionStore m_store;
    Moves m_moves[3]; // by position number modulo 3
    CTileBoard m_from, m_to;
    std::vector<std::uint32_t> m_depthStarts; // first number of each depth
    std::uint32_t m_nDepthEnd = 0;            // one past the depth being expanded
};

// Arrays with an entry or four per position: large, and faulted in page by
// page as they are first written, so they ask for huge pages.
using CNumbers = std::vector<std::uint32_t, CHugePageAllocator<std::uint32_t>>;

// The positions from which some sequence of moves clears the level, found by
// walking the successor links backwards from the clearing moves. The walk
// goes by distance: the positions of `order` up to layerEnds[0] clear in one
// move, those up to layerEnds[1] in two, and so on.
struct CWinnable {
    std::vector<bool> winnable;
    CNumbers order;
    std::vector<std::size_t> layerEnds;

    std::size_t DeadEnds() const { return winnable.size() - order.size(); }
    // The fewest moves from each of `positions` to a clear; 0 for a dead end.
    std::vector<std::size_t> Distances(const std::vector<std::uint32_t>& positions) const {
        std::vector<std::size_t> distances(positions.size(), 0);
        std::size_t layer = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            while (k >= layerEnds[layer])
                ++layer;
            for (std::size_t i = 0; i < positions.size(); ++i)
                if (order[k] == positions[i])
                    distances[i] = layer + 1;
        }
        return distances;
    }
};

CWinnable FindWinnable(const CNumbers& succ, std::size_t size) {
    CNumbers first(size + 1, 0);
    for (std::uint32_t s : succ)
        if (s != SUCC_CLEARED)
            ++first[s + 1];
    for (std::size_t i = 0; i < size; ++i)
        first[i + 1] += first[i];
    CNumbers preds(first[size]);
    CNumbers fill(first.begin(), first.end() - 1);
    CWinnable result;
    result.winnable.assign(size, false);
    CNumbers& queue = result.order;
    for (std::size_t i = 0; i < succ.size(); ++i) {
        const auto from = static_cast<std::uint32_t>(i / 4);
        if (succ[i] == SUCC_CLEARED) {
            if (!result.winnable[from]) {
                result.winnable[from] = true;
                queue.push_back(from);
            }
        } else {
            preds[fill[succ[i]]++] = from;
        }
    }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        if (result.layerEnds.empty() || q == result.layerEnds.back())
            result.layerEnds.push_back(queue.size());
        const std::uint32_t to = queue[q];
        for (std::uint32_t p = first[to]; p < first[to + 1]; ++p) {
            if (!result.winnable[preds[p]]) {
                result.winnable[preds[p]] = true;
                queue.push_back(preds[p]);
            }
        }
    }
    return result;
}

// The verdict on each move from the start (position 0).
std::array<FirstMove, 4> FirstMovesOf(const CNumbers& succ, const CWinnable& winnable) {
    std::array<FirstMove, 4> moves{};
    std::vector<std::uint32_t> next;
    for (int d = 0; d < 4; ++d)
        next.push_back(succ[d]);
    const std::vector<std::size_t> distances = winnable.Distances(next);
    for (int d = 0; d < 4; ++d) {
        FirstMove& move = moves[d];
        if (next[d] == SUCC_CLEARED) {
            move = {MoveVerdict::Solvable, 1};
        } else if (next[d] == 0) {
            move.verdict = MoveVerdict::NoChange;
        } else if (winnable.winnable[next[d]]) {
            move = {MoveVerdict::Solvable, 1 + distances[d]};
        } else {
            move.verdict = MoveVerdict::Loses;
        }
    }
    return moves;
}

// The losing moves of every position the solution passes through before it
// clears.
std::vector<std::uint8_t> LosingMovesAlong(const std::string& solution, const CNumbers& succ,
                                           const CWinnable& winnable) {
    std::vector<std::uint8_t> losing;
    std::uint32_t at = 0;
    for (char letter : solution) {
        std::uint8_t mask = 0;
        int played = 0;
        for (int d = 0; d < 4; ++d) {
            const std::uint32_t next = succ[std::size_t{4} * at + d];
            if (next != SUCC_CLEARED && !winnable.winnable[next])
                mask |= std::uint8_t(1u << d);
            if (LetterOf(ALL_DIRECTIONS[d]) == letter)
                played = d;
        }
        losing.push_back(mask);
        at = succ[std::size_t{4} * at + played];
        if (at == SUCC_CLEARED)
            break;
    }
    return losing;
}

// True when the caller asked the search to stop. Looked at once every few
// thousand positions, so the check costs nothing measurable.
constexpr std::uint32_t CHECK_EVERY = 4096;

bool CancelRequested(const SearchLimits& limits, std::uint32_t index) {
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
        // A move the walk did not play leads where the finder's did, which
        // was looked at when the finder was expanded.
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
    // Four entries a position, made when it is found. Until it is expanded,
    // the entry of the move opposite the one that found it holds its finder,
    // so that if the walk does not play that move, the result is looked up
    // among the finder's.
    CNumbers succ(4, 0);
    bool found = false;
    for (std::uint32_t i = 0; i < search.Size(); ++i) {
        if (CancelRequested(limits, i)) {
            LevelAnalysis cancelled;
            cancelled.outcome = SearchOutcome::Cancelled;
            return cancelled;
        }
        if (limits.onProgress && i % CHECK_EVERY == 0 && i > 0)
            limits.onProgress(search.Size());
        const bool withinBudget = search.Expand(i, [&](int d, std::uint32_t next) {
            if (next == SUCC_AS_FROM_FINDER) {
                next = succ[std::size_t{4} * succ[std::size_t{4} * i + d] + d];
            } else if (next != SUCC_CLEARED && std::size_t{4} * next == succ.size()) {
                succ.resize(succ.size() + 4);
                succ[std::size_t{4} * next + OppositeOf(d)] = i;
            }
            succ[std::size_t{4} * i + d] = next;
            if (next == SUCC_CLEARED && !found) {
                found = true;
                result.moves = search.PathTo(i) + LetterOf(ALL_DIRECTIONS[d]);
                if (limits.onShortest)
                    limits.onShortest(result.moves);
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
    result.nPeakBytes = search.Bytes() + succ.capacity() * sizeof(std::uint32_t);
    const CWinnable winnable = FindWinnable(succ, search.Size());
    result.nDeadEnds = winnable.DeadEnds();
    result.firstMoves = FirstMovesOf(succ, winnable);
    if (found)
        result.losingMoves = LosingMovesAlong(result.moves, succ, winnable);
    return result;
}

} // namespace levelkit
