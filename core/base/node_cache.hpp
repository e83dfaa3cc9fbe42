#pragma once
// The allocator of the id maps' and sets' nodes. A computation builds and
// drops dozens of small maps whose nodes come in a few sizes; a burst of
// frees of one size overflows the C library's small per-thread cache into
// its slower bins, and the next maps pay for it. Each thread therefore keeps
// up to 64 freed nodes of each size for the next map to take.
//
// The kept nodes are released when the thread ends. Maps destroyed after
// that (thread-local memos built before the first node was kept, static
// maps) free their nodes directly. Sanitizer builds keep nothing, so that
// every node freed is seen freed.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SORVELT_KEEPS_NODES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SORVELT_KEEPS_NODES 0
#endif
#endif
#ifndef SORVELT_KEEPS_NODES
#define SORVELT_KEEPS_NODES 1
#endif

namespace sorvelt {
namespace detail {

// Trivially destructible, so that it can be used by every destructor that
// runs while the thread ends.
struct NodeCache {
    static constexpr std::size_t capacity = SORVELT_KEEPS_NODES ? 64 : 0;
    void* kept[capacity > 0 ? capacity : 1];
    std::size_t count;
    bool armed;
    bool closed;
};

template <std::size_t Size>
constinit thread_local NodeCache node_cache{};

// Releases the nodes kept and closes the cache when the thread ends.
template <std::size_t Size>
struct NodeCacheCloser {
    NodeCacheCloser() = default;
    NodeCacheCloser(const NodeCacheCloser&) = delete;
    NodeCacheCloser& operator=(const NodeCacheCloser&) = delete;
    ~NodeCacheCloser() {
        NodeCache& cache = node_cache<Size>;
        cache.closed = true;
        while (cache.count > 0)
            ::operator delete(cache.kept[--cache.count]);
    }
};

template <std::size_t Size>
void* take_node() noexcept {
    NodeCache& cache = node_cache<Size>;
    return cache.count > 0 ? cache.kept[--cache.count] : nullptr;
}

template <std::size_t Size>
bool keep_node(void* p) noexcept {
    NodeCache& cache = node_cache<Size>;
    if (cache.closed || cache.count == NodeCache::capacity) return false;
    if (!cache.armed) {
        cache.armed = true;
        thread_local NodeCacheCloser<Size> closer;
        (void)closer;
    }
    cache.kept[cache.count++] = p;
    return true;
}

}  // namespace detail

template <class T>
struct NodeCacheAllocator {
    using value_type = T;
    NodeCacheAllocator() noexcept = default;
    template <class U>
    NodeCacheAllocator(const NodeCacheAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (n == 1) {
            if (void* p = detail::take_node<sizeof(T)>()) return static_cast<T*>(p);
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1 && detail::keep_node<sizeof(T)>(p)) return;
        ::operator delete(p);
    }
    template <class U>
    bool operator==(const NodeCacheAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace sorvelt
