#include "tools/levels/position_store.h"

#include <algorithm>

namespace levelkit {
namespace {

constexpr std::size_t FIRST_SLOTS = 64;
// A table this large takes room for the most slots it can grow to, up to a
// gigabyte of address space, so that it grows in place from then on.
constexpr std::size_t RESERVE_FROM_SLOTS = std::size_t{1} << 19;
constexpr std::size_t MOST_RESERVED_SLOTS = std::size_t{1} << 28;

// The table is grown by half when more than four fifths of it would be in
// use.
bool IsCrowded(std::uint64_t keys, std::size_t slots) {
    return 5 * keys > 4 * std::uint64_t{slots};
}

std::size_t GrownSize(std::size_t slots) {
    return slots + slots / 2;
}

} // namespace

CPositionStore::CPositionStore(int words, std::uint64_t lastWordMask, std::size_t most)
    : m_nWords(static_cast<std::size_t>(words)), m_nLastMask(lastWordMask),
      m_table(FIRST_SLOTS, 0) {
    m_nMostSlots = FIRST_SLOTS;
    while (m_nMostSlots < MOST_RESERVED_SLOTS && IsCrowded(std::uint64_t{most} + 1, m_nMostSlots))
        m_nMostSlots = GrownSize(m_nMostSlots);
    m_nIndexBits = 1;
    while (m_nIndexBits < 32 && (std::uint64_t{1} << m_nIndexBits) < std::uint64_t{most} + 2)
        ++m_nIndexBits;
    m_nIndexMask = m_nIndexBits == 32 ? 0xFFFFFFFFu : (1u << m_nIndexBits) - 1;
    m_nTagMask = ~m_nIndexMask;
}

std::uint64_t CPositionStore::HashOfWords(const std::uint64_t* key) const {
    std::uint64_t h = 0;
    for (std::size_t w = 0; w + 1 < m_nWords; ++w)
        h = Mix(h ^ key[w]);
    return Mix(h ^ (key[m_nWords - 1] & m_nLastMask));
}

bool CPositionStore::Equal(std::uint32_t index, const std::uint64_t* key) const {
    const std::uint64_t* held = Key(index);
    for (std::size_t w = 0; w + 1 < m_nWords; ++w)
        if (held[w] != key[w])
            return false;
    return ((held[m_nWords - 1] ^ key[m_nWords - 1]) & m_nLastMask) == 0;
}

std::pair<std::uint32_t, bool> CPositionStore::Insert(const std::uint64_t* key, const CLook& look) {
    if (IsCrowded(m_nSize + 1, m_table.size()))
        Grow();
    const std::uint32_t tag = TagOf(look.nHash);
    std::size_t slot = look.nGrowths == m_nGrowths ? look.nSlot : SlotOf(look.nHash);
    for (std::uint32_t entry; (entry = m_table[slot]) != 0; slot = Next(slot)) {
        if ((entry & m_nTagMask) == tag) {
            const std::uint32_t index = (entry & m_nIndexMask) - 1;
            if (Equal(index, key))
                return {index, false};
        }
    }
    const auto index = static_cast<std::uint32_t>(m_nSize++);
    m_table[slot] = tag | (index + 1);
    if ((index & (BLOCK_KEYS - 1)) == 0)
        m_blocks.push_back(NewBlock());
    std::copy(key, key + m_nWords, m_blocks.back() + (index & (BLOCK_KEYS - 1)) * m_nWords);
    return {index, true};
}

std::uint64_t* CPositionStore::NewBlock() {
    const std::size_t blockWords = BLOCK_KEYS * m_nWords;
    const std::size_t arenaWords = ARENA_BYTES / sizeof(std::uint64_t);
    if (m_small.size() * blockWords < arenaWords) {
        m_small.emplace_back(new std::uint64_t[blockWords]);
        return m_small.back().get();
    }
    if (m_arenas.empty() || m_nArenaUsed + blockWords > m_arenas.back().size()) {
        m_arenas.emplace_back(std::max(blockWords, arenaWords / blockWords * blockWords));
        m_nArenaUsed = 0;
    }
    std::uint64_t* block = m_arenas.back().data() + m_nArenaUsed;
    m_nArenaUsed += blockWords;
    return block;
}

void CPositionStore::Place(std::uint64_t hash, std::uint32_t index) {
    std::size_t slot = SlotOf(hash);
    while (m_table[slot] != 0)
        slot = Next(slot);
    m_table[slot] = TagOf(hash) | (index + 1);
}

// The keys alone rebuild the table, so where it must move, the old one goes
// first. A large table then takes room to grow in place: the kernel hands
// out fresh memory a page at a time, and moving a large table each time
// would cost more in those faults than in rebuilding it. The keys are read
// block by block, and each key's slot is fetched a few keys before it is
// filled.
void CPositionStore::Grow() {
    ++m_nGrowths;
    const std::size_t slots = GrownSize(m_table.size());
    if (slots > m_table.capacity()) {
        decltype(m_table)().swap(m_table);
        if (slots >= RESERVE_FROM_SLOTS)
            m_table.reserve(std::max(slots, std::min(m_nMostSlots, MOST_RESERVED_SLOTS)));
    }
    m_table.assign(slots, 0);
    constexpr std::uint32_t AHEAD = 16;
    std::uint64_t hashes[AHEAD];
    std::uint32_t index = 0;
    for (const std::uint64_t* block : m_blocks) {
        const std::uint32_t inBlock =
            static_cast<std::uint32_t>(std::min<std::size_t>(BLOCK_KEYS, m_nSize - index));
        const std::uint64_t* key = block;
        for (std::uint32_t k = 0; k < inBlock; ++k, ++index, key += m_nWords) {
            const std::uint64_t hash = HashOf(key);
            PrefetchSlot(hash);
            if (index >= AHEAD)
                Place(hashes[index % AHEAD], index - AHEAD);
            hashes[index % AHEAD] = hash;
        }
    }
    for (std::uint32_t last = index < AHEAD ? 0 : index - AHEAD; last < index; ++last)
        Place(hashes[last % AHEAD], last);
}

std::size_t CPositionStore::Bytes() const {
    std::size_t bytes = m_small.size() * BLOCK_KEYS * m_nWords * sizeof(std::uint64_t) +
                        m_small.capacity() * sizeof(m_small[0]) +
                        m_blocks.capacity() * sizeof(m_blocks[0]) +
                        m_table.size() * sizeof(std::uint32_t);
    for (const CArena& arena : m_arenas)
        bytes += arena.capacity() * sizeof(std::uint64_t);
    return bytes;
}

} // namespace levelkit
