// A set of packed positions, numbered in the order they were first added.
// The numbers double as the breadth-first queue of the search.
//
// The keys lie in blocks of a fixed size, in the order of their numbers, so
// they are never copied as the set grows; the hash table holds only numbers,
// each with a few bits of its key's hash, so a probe rarely reads a key that
// does not match. The first blocks are allocated one by one; past a huge
// page's worth they are cut from huge-page arenas, so that reading keys at
// random in a large set does not miss the address translation cache.
//
// A caller that knows its keys ahead can look each one up in the table early
// (Look) and add it later (Insert): the stored key it will be compared with
// is fetched from memory in between.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tools/levels/huge_page_allocator.h"

namespace levelkit {

class CPositionStore {
public:
    // Keys of `words` words. Only the bits of `lastWordMask` in a key's last
    // word tell keys apart; the others ride along with the first key added.
    // `most` bounds the keys ever added (at most 2^32 - 2).
    CPositionStore(int words, std::uint64_t lastWordMask, std::size_t most);

    std::uint64_t HashOf(const std::uint64_t* key) const {
        return m_nWords == 1 ? Mix(key[0] & m_nLastMask) : HashOfWords(key);
    }
    // Where a probe for a hash stopped: at the first entry with the hash's
    // tag, or at a free slot. Entries are only ever added, into free slots,
    // so until the table grows a later Insert can go on from there.
    struct CLook {
        std::uint64_t nHash = 0;
        std::size_t nSlot = 0;
        std::uint32_t nGrowths = NOT_LOOKED; // the table's growths when looked
    };
    static constexpr std::uint32_t NOT_LOOKED = 0xFFFFFFFFu;

    // Adds the key, of hash `hash`, unless an equal one is already held.
    // Returns the key's number and whether it was added now.
    std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key, std::uint64_t hash) {
        CLook look;
        look.nHash = hash;
        return Insert(key, look);
    }
    // The same for a key looked up before, or for `look` with only nHash
    // set.
    std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key, const CLook& look);
    // Probes the table for look.nHash, as far as the first entry with its
    // tag, and asks the processor for that entry's key.
    void Look(CLook& look) const {
        look.nGrowths = m_nGrowths;
        const std::uint32_t tag = TagOf(look.nHash);
        std::size_t slot = SlotOf(look.nHash);
        for (std::uint32_t entry; (entry = m_table[slot]) != 0; slot = Next(slot)) {
            if ((entry & m_nTagMask) == tag) {
                PrefetchKey((entry & m_nIndexMask) - 1);
                break;
            }
        }
        look.nSlot = slot;
    }
    // Ask the processor for the table slot that an Insert of the hash will
    // read first.
    void PrefetchSlot(std::uint64_t hash) const { __builtin_prefetch(&m_table[SlotOf(hash)]); }

    std::size_t Size() const { return m_nSize; }
    const std::uint64_t* Key(std::uint32_t index) const {
        return &m_blocks[index >> BLOCK_SHIFT][(index & (BLOCK_KEYS - 1)) * m_nWords];
    }
    // Bytes held by the keys and the hash table; the room the table keeps
    // for growing is address space that nothing has touched yet.
    std::size_t Bytes() const;

private:
    static constexpr int BLOCK_SHIFT = 8;
    static constexpr std::uint32_t BLOCK_KEYS = 1u << BLOCK_SHIFT;

    static std::uint64_t Mix(std::uint64_t h) {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return h;
    }
    std::uint64_t HashOfWords(const std::uint64_t* key) const;
    std::uint64_t* NewBlock();
    bool Equal(std::uint32_t index, const std::uint64_t* key) const;
    std::size_t SlotOf(std::uint64_t hash) const {
        return static_cast<std::size_t>(((hash >> 32) * m_table.size()) >> 32);
    }
    std::uint32_t TagOf(std::uint64_t hash) const {
        return static_cast<std::uint32_t>(hash) & m_nTagMask;
    }
    void Place(std::uint64_t hash, std::uint32_t index);
    void Grow();
    std::size_t Next(std::size_t slot) const { return slot + 1 == m_table.size() ? 0 : slot + 1; }
    // Asks the processor for the key numbered `index`. GCC drops a
    // __builtin_prefetch whose address it had to read from memory, so on
    // x86 the instruction is written out.
    void PrefetchKey(std::uint32_t index) const {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
        asm volatile("prefetcht0 %0" : : "m"(*Key(index)));
#else
        __builtin_prefetch(Key(index));
#endif
    }

    std::size_t m_nWords;
    std::uint64_t m_nLastMask;
    std::size_t m_nSize = 0;
    static constexpr std::size_t ARENA_BYTES = std::size_t{2} << 20;
    using CArena = std::vector<std::uint64_t, CHugePageAllocator<std::uint64_t>>;

    std::vector<std::uint64_t*> m_blocks;                  // by number >> BLOCK_SHIFT
    std::vector<std::unique_ptr<std::uint64_t[]>> m_small; // the first blocks
    std::vector<CArena> m_arenas;                          // where the later ones lie
    std::size_t m_nArenaUsed = 0;                          // words of the last arena in use
    // Open addressing with linear probing; an entry is 0 when free, else the
    // key's number plus one in the low m_nIndexBits and a hash tag above.
    std::vector<std::uint32_t, CHugePageAllocator<std::uint32_t>> m_table;
    int m_nIndexBits;
    std::uint32_t m_nIndexMask;
    std::uint32_t m_nTagMask;
    std::uint32_t m_nGrowths = 0;
    std::size_t m_nMostSlots; // the size the table reaches with the most keys
};

} // namespace levelkit
