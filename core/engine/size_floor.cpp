#include "core/engine/size_floor.hpp"

#include <algorithm>
#include <utility>

namespace sorvelt::engine {

std::expected<std::int64_t, ComputeError> size_floor(SizeObjective f, std::int64_t cap) {
    auto at_two = f(2.0);
    if (at_two) return 2;
    if (cap < 3) return std::unexpected(std::move(at_two).error());

    std::int64_t last = 2;
    std::int64_t x = std::min<std::int64_t>(cap, 4);
    while (!f(static_cast<double>(x))) {
        const std::int64_t next = x > cap / 2 ? cap : 2 * x;
        if (next <= x) return std::unexpected(std::move(at_two).error());
        last = x;
        x = next;
    }
    for (int halving = 0; halving < 64 && x - last > 1; ++halving) {
        const std::int64_t mid = last + (x - last) / 2;
        if (f(static_cast<double>(mid))) {
            x = mid;
        } else {
            last = mid;
        }
    }
    return x;
}

}  // namespace sorvelt::engine
