#include "core/engine/size_floor.hpp"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace sorvelt::engine {
namespace {

bool cancelled(const std::expected<double, ComputeError>& value) {
    return !value && std::holds_alternative<ComputeError::Cancelled>(value.error().kind);
}

const std::string* refused_param(const ComputeError& error) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
    return invalid != nullptr ? &invalid->param_id : nullptr;
}

// Whether a refusal at a larger size names another input than the one at the
// start.
bool refuses_another(const ComputeError& later, const ComputeError& at_start) {
    const std::string* start_param = refused_param(at_start);
    const std::string* later_param = refused_param(later);
    return start_param != nullptr && later_param != nullptr && *later_param != *start_param;
}

}  // namespace

std::expected<std::int64_t, ComputeError> size_floor(SizeObjective f, std::int64_t start,
                                                     std::int64_t cap) {
    auto at_start = f(static_cast<double>(start));
    if (at_start) return start;
    if (cap <= start || cancelled(at_start)) return std::unexpected(std::move(at_start).error());

    std::int64_t last = start;
    std::int64_t x = start > cap / 2 ? cap : 2 * start;
    // The start may be refused for being too small, while every larger size
    // is refused for another input (a level below what the method's law is
    // computed at): that refusal is what no size gets past.
    std::optional<ComputeError> beyond_start;
    // A cancelled evaluation ends the search: it says nothing of the design.
    for (;;) {
        auto at_x = f(static_cast<double>(x));
        if (at_x) break;
        if (cancelled(at_x)) return std::unexpected(std::move(at_x).error());
        if (!beyond_start && refuses_another(at_x.error(), at_start.error()))
            beyond_start = std::move(at_x).error();
        const std::int64_t next = x > cap / 2 ? cap : 2 * x;
        if (next <= x) return std::unexpected(beyond_start ? std::move(*beyond_start)
                                                           : std::move(at_start).error());
        last = x;
        x = next;
    }
    for (int halving = 0; halving < 64 && x - last > 1; ++halving) {
        const std::int64_t mid = last + (x - last) / 2;
        auto at_mid = f(static_cast<double>(mid));
        if (at_mid) {
            x = mid;
        } else if (cancelled(at_mid)) {
            return std::unexpected(std::move(at_mid).error());
        } else {
            last = mid;
        }
    }
    return x;
}

}  // namespace sorvelt::engine
