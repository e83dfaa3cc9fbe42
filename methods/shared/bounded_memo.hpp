#pragma once
// A process-wide table of computed numbers that many threads share, for the
// methods whose searches, curves and grids ask for the same costly value
// again and again. The lock is held for one lookup or one insertion only,
// never while a value is computed: two threads missing on one key both
// compute it and the later insertion replaces the earlier, equal, value.
// Bounded by emptying the whole map, which keeps its buckets, when an
// insertion finds it holding `Capacity` entries or more; nothing else removes
// an entry.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace sorvelt::memo {

template <class Key, class Hash, std::size_t Capacity>
class BoundedMemo {
public:
    static constexpr std::size_t capacity = Capacity;

    std::optional<double> find(const Key& key) const {
        const std::lock_guard guard(lock_);
        if (map_.empty()) return std::nullopt;
        const auto it = map_.find(key);
        if (it == map_.end()) return std::nullopt;
        return it->second;
    }

    void insert(const Key& key, double value) {
        const std::lock_guard guard(lock_);
        if (map_.size() >= capacity) map_.clear();
        map_.insert_or_assign(key, value);
    }

    std::size_t size() const {
        const std::lock_guard guard(lock_);
        return map_.size();
    }

    // Every entry removed, the buckets kept: what a full memo does before
    // its next insertion, and what a benchmark of a cold search needs.
    void clear() {
        const std::lock_guard guard(lock_);
        map_.clear();
    }

private:
    mutable std::mutex lock_;
    std::unordered_map<Key, double, Hash> map_;
};

// Multiply-and-fold mixing of up to three 64-bit words (the constants of
// splitmix64), for the memos' keys of bit patterns.
constexpr std::size_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t c) noexcept {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 32) ^ (b * 0xBF58476D1CE4E5B9ull);
    h ^= (h >> 29) ^ (c * 0x94D049BB133111EBull);
    return static_cast<std::size_t>(h ^ (h >> 31));
}

}  // namespace sorvelt::memo
