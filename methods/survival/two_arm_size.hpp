#pragma once
// The size every two-arm survival design sizes along: the participants of
// both arms together, "participants_total", read from the sizes and refused
// below two under the calling method's own key.

#include <expected>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::survival::two_arm {

inline constexpr std::string_view total_axis = "participants_total";

// The participants in all. Missing, refused as missing; fewer than two (or
// not a number), refused as invalid with the reason under the calling
// method's key "<prefix>.refusal.participants_total" (prefix "kernel.<method
// id>").
std::expected<double, ComputeError> participants_total_under(const std::string& prefix,
                                                             const IdMap<double>& sizes);

}  // namespace sorvelt::survival::two_arm
