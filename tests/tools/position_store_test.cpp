// The position store numbers each distinct key once, also when the keys are
// looked up in the table ahead of being added, with other keys added and
// the table grown in between.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "support/case_name.h"
#include "tools/levels/position_store.h"
#include "tools/levels/random.h"

namespace {

using levelkit::CPositionStore;

struct StoreCase {
    const char* name;
    int nWords;
    std::uint64_t nLastMask;
    int nAhead; // how many keys are looked up before the first is added
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class LookAheadTest : public ::testing::TestWithParam<StoreCase> {};

// Keys drawn from a small pool, so that most come again, often while an
// earlier copy is still waiting to be added; the pool widens as the store
// grows, so that the table grows many times on the way.
TEST_P(LookAheadTest, EveryKeyGetsTheNumberOfItsFirstCopy) {
    const StoreCase& c = GetParam();
    const std::size_t words = static_cast<std::size_t>(c.nWords);
    CPositionStore store(c.nWords, c.nLastMask, 100000);
    levelkit::CRandom random(5);
    std::map<std::vector<std::uint64_t>, std::uint32_t> numbers; // by key within the mask
    struct Pending {
        std::vector<std::uint64_t> key;
        CPositionStore::CLook look;
    };
    std::deque<Pending> pending;
    for (int n = 0; store.Size() < 60000; ++n) {
        Pending next;
        const int pool = 50 + 2 * static_cast<int>(store.Size());
        for (std::size_t w = 0; w < words; ++w)
            next.key.push_back(static_cast<std::uint64_t>(random.Below(w + 1 < words ? 3 : pool)));
        // Bits outside the mask tell nothing apart.
        next.key.back() |= random.Next() & ~c.nLastMask;
        next.look.nHash = store.HashOf(next.key.data());
        store.Look(next.look);
        pending.push_back(next);
        if (static_cast<int>(pending.size()) <= c.nAhead)
            continue;
        const Pending& first = pending.front();
        std::vector<std::uint64_t> masked = first.key;
        masked.back() &= c.nLastMask;
        const auto [number, added] = store.Insert(first.key.data(), first.look);
        const auto [it, isNew] =
            numbers.insert({masked, static_cast<std::uint32_t>(numbers.size())});
        ASSERT_EQ(added, isNew) << "key " << n;
        ASSERT_EQ(number, it->second) << "key " << n;
        for (std::size_t w = 0; w + 1 < words; ++w)
            ASSERT_EQ(store.Key(number)[w], first.key[w]) << "key " << n;
        ASSERT_EQ(store.Key(number)[words - 1] & c.nLastMask, masked.back()) << "key " << n;
        pending.pop_front();
    }
    EXPECT_EQ(store.Size(), numbers.size());
}

const StoreCase STORE_CASES[] = {
    {"OneWordAddedAtOnce", 1, ~std::uint64_t{0}, 0},
    {"OneWordLookedUpThreeAhead", 1, ~std::uint64_t{0}, 3},
    {"OneWordWithSpareBitsLookedUpFortyAhead", 1, 0xFFFFFFFFu, 40},
    {"TwoWordsLookedUpFiveAhead", 2, 0xFFFFu, 5},
};

INSTANTIATE_TEST_SUITE_P(Stores, LookAheadTest, ::testing::ValuesIn(STORE_CASES), CaseName());

} // namespace
