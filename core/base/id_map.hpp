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

    static bool less(std::string_view a, std::string_view b) noexcept {
        static_assert(std::endian::native == std::endian::little ||
                      std::endian::native == std::endian::big);
        const std::size_t common = a.size() < b.size() ? a.size() : b.size();
        std::size_t i = 0;
        // Eight bytes at a time, read as big-endian words so that the first
        // differing byte decides, as unsigned.
        for (; i + 8 <= common; i += 8) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) {
                if constexpr (std::endian::native == std::endian::little)
                    return std::byteswap(x) < std::byteswap(y);
                else
                    return x < y;
            }
        }
        for (; i < common; ++i) {
            const auto x = static_cast<unsigned char>(a[i]);
            const auto y = static_cast<unsigned char>(b[i]);
            if (x != y) return x < y;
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
