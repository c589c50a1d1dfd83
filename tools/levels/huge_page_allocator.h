// An allocator for large arrays read at random, such as a hash table: on
// Linux an array of 2 MiB or more starts on a 2 MiB boundary and asks the
// kernel for huge pages, so that its look-ups miss the address translation
// cache far less often. Elsewhere, and for smaller arrays, it is plain new.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace levelkit {

template <class T> class CHugePageAllocator {
public:
    using value_type = T;

    CHugePageAllocator() = default;
    template <class U> CHugePageAllocator(const CHugePageAllocator<U>&) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
#if defined(__linux__)
        if (bytes >= HUGE_PAGE) {
            void* memory = nullptr;
            if (posix_memalign(&memory, HUGE_PAGE, bytes) != 0)
                throw std::bad_alloc();
            madvise(memory, bytes, MADV_HUGEPAGE); // only advice: failure is harmless
            return static_cast<T*>(memory);
        }
#endif
        return static_cast<T*>(::operator new(bytes));
    }

    void deallocate(T* memory, std::size_t n) {
#if defined(__linux__)
        if (n * sizeof(T) >= HUGE_PAGE) {
            std::free(memory);
            return;
        }
#endif
        ::operator delete(memory, n * sizeof(T));
    }

    template <class U> bool operator==(const CHugePageAllocator<U>&) const {
        return true;
    }
    template <class U> bool operator!=(const CHugePageAllocator<U>&) const {
        return false;
    }

private:
    static constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
};

} // namespace levelkit
