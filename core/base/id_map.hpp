#pragma once
// Maps keyed by ids (parameter, group, option and size-axis ids), ordered by
// the bytes of the key, as std::less<std::string> orders them. The comparator
// is transparent so that a lookup by a string_view or a literal never builds
// a std::string, and inline so that comparing two short ids is a few loads
// rather than a call to memcmp: methods read these maps dozens of times in
// one size search.

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/base/node_cache.hpp"

namespace sorvelt {

struct IdLess {
    using is_transparent = void;

    // The order of the eight bytes at x against those at y, read as
    // big-endian words so that the first differing byte decides, as
    // unsigned: negative, 0 or positive.
    static int word_order(const char* x, const char* y) noexcept {
        std::uint64_t u;
        std::uint64_t v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        if (u == v) return 0;
        if constexpr (std::endian::native == std::endian::little) {
            u = std::byteswap(u);
            v = std::byteswap(v);
        }
        return u < v ? -1 : 1;
    }

    static bool less(std::string_view a, std::string_view b) noexcept {
        static_assert(std::endian::native == std::endian::little ||
                      std::endian::native == std::endian::big);
        const std::size_t common = a.size() < b.size() ? a.size() : b.size();
        // Ids that a map holds side by side mostly differ in their first
        // byte, which then decides at once.
        if (common == 0) return a.size() < b.size();
        if (a[0] != b[0]) return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
        if (common < 8) {
            for (std::size_t i = 1; i < common; ++i) {
                const auto x = static_cast<unsigned char>(a[i]);
                const auto y = static_cast<unsigned char>(b[i]);
                if (x != y) return x < y;
            }
            return a.size() < b.size();
        }
        std::size_t i = 0;
        for (; i + 8 <= common; i += 8) {
            if (const auto order = word_order(a.data() + i, b.data() + i)) return order < 0;
        }
        // The last few bytes are read as the word that ends the common part:
        // the bytes it shares with the words before are equal, so the first
        // differing byte still decides.
        if (i < common) {
            if (const auto order = word_order(a.data() + common - 8, b.data() + common - 8))
                return order < 0;
        }
        return a.size() < b.size();
    }

    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
        return less(std::string_view(a), std::string_view(b));
    }
};

template <class T>
using IdMap = std::map<std::string, T, IdLess, NodeCacheAllocator<std::pair<const std::string, T>>>;

// A set of ids with the same order and the same lookups.
using IdSet = std::set<std::string, IdLess, NodeCacheAllocator<std::string>>;

}  // namespace sorvelt
