#pragma once
// The conversions of the proportion methods whose effect is a difference of
// rates, δ = p − p_ref: the group "effect" enters it as `difference` or as
// the anticipated rate `p_treatment`, against the rate under the id
// `reference` (the control arm's `p_control`, or the one-proportion methods'
// `p_reference`); the difference is canonical.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::proportions::difference_effect {

// `difference` as entered, or `p_treatment` minus the reference rate
// (absent when either is); another group or variant refused.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view reference);

// `difference`, or `p_treatment` = the reference rate + difference; absent
// otherwise.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values,
                                                   std::string_view reference);

}  // namespace sorvelt::proportions::difference_effect
