#include "tools/levels/position_store.h"

#include <cstring>

namespace levelkit {

CPositionStore::CPositionStore(int words)
    : m_nWords(static_cast<std::size_t>(words)), m_table(1024, NONE) {}

std::size_t CPositionStore::Hash(const std::uint64_t* key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t w = 0; w < m_nWords; ++w) {
        h ^= key[w] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<std::size_t>(h);
}

bool CPositionStore::Equal(std::uint32_t index, const std::uint64_t* key) const {
    return std::memcmp(Key(index), key, m_nWords * sizeof(std::uint64_t)) == 0;
}

std::pair<std::uint32_t, bool> CPositionStore::Insert(const std::uint64_t* key) {
    // Keep the table at most half full so probes stay short.
    if (2 * (m_nSize + 1) > m_table.size())
        Grow();
    const std::size_t mask = m_table.size() - 1;
    std::size_t slot = Hash(key) & mask;
    while (m_table[slot] != NONE) {
        if (Equal(m_table[slot], key))
            return {m_table[slot], false};
        slot = (slot + 1) & mask;
    }
    const auto index = static_cast<std::uint32_t>(m_nSize++);
    m_table[slot] = index;
    m_keys.insert(m_keys.end(), key, key + m_nWords);
    return {index, true};
}

void CPositionStore::Grow() {
    std::vector<std::uint32_t> table(m_table.size() * 2, NONE);
    const std::size_t mask = table.size() - 1;
    for (std::uint32_t index = 0; index < m_nSize; ++index) {
        std::size_t slot = Hash(Key(index)) & mask;
        while (table[slot] != NONE)
            slot = (slot + 1) & mask;
        table[slot] = index;
    }
    m_table.swap(table);
}

std::size_t CPositionStore::Bytes() const {
    return m_keys.capacity() * sizeof(std::uint64_t) + m_table.capacity() * sizeof(std::uint32_t);
}

} // namespace levelkit
