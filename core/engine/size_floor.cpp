#include "core/engine/size_floor.hpp"

#include <utility>

namespace sorvelt::engine {

std::expected<std::int64_t, ComputeError> size_floor(SizeObjective f, std::int64_t start,
                                                     std::int64_t cap) {
    auto at_start = f(static_cast<double>(start));
    if (at_start) return start;
    if (cap <= start) return std::unexpected(std::move(at_start).error());

    std::int64_t last = start;
    std::int64_t x = start > cap / 2 ? cap : 2 * start;
    while (!f(static_cast<double>(x))) {
        const std::int64_t next = x > cap / 2 ? cap : 2 * x;
        if (next <= x) return std::unexpected(std::move(at_start).error());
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
