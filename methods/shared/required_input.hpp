#pragma once
// A number a power operation cannot do without, read from the numbers the
// engine hands a method, and the refusal of an input a method will not take.

#include <array>
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::inputs {

// The value stored under name (whatever it is, not-a-number included), or
// missing_parameter naming it. Methods pass the canonical numbers of their
// power context, or its sizes by axis id.
std::expected<double, ComputeError> required(const IdMap<double>& map, std::string_view name);

// The values under ids, in their order; the first absent one is missing.
template <std::size_t N>
std::expected<std::array<double, N>, ComputeError> required_in_order(
    const IdMap<double>& map, const std::array<std::string_view, N>& ids) {
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto value = required(map, ids[i]);
        if (!value) return std::unexpected(value.error());
        out[i] = *value;
    }
    return out;
}

// invalid_parameter on the input `param_id`, with the reason the caller
// rendered (its message key stays written where the refusal is made).
ComputeError refused(std::string_view param_id, std::string reason);

}  // namespace sorvelt::inputs
