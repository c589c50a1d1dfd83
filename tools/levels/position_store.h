// A set of packed positions, numbered in the order they were first added.
// The numbers double as the breadth-first queue of the search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levelkit {

class CPositionStore {
public:
    explicit CPositionStore(int words);

    // Adds the key of Words() words unless it is already held. Returns the
    // key's number and whether it was added now.
    std::pair<std::uint32_t, bool> Insert(const std::uint64_t* key);

    std::size_t Size() const { return m_nSize; }
    const std::uint64_t* Key(std::uint32_t index) const { return &m_keys[index * m_nWords]; }
    // Bytes held by the keys and the hash table.
    std::size_t Bytes() const;

private:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    std::size_t Hash(const std::uint64_t* key) const;
    bool Equal(std::uint32_t index, const std::uint64_t* key) const;
    void Grow();

    std::size_t m_nWords;
    std::size_t m_nSize = 0;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_table; // open addressing, linear probing
};

} // namespace levelkit
