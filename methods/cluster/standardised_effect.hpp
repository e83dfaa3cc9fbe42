#pragma once
// The conversions of the cluster designs that compare two means: the group
// "effect" enters the difference as `difference` or as `standardised_effect`,
// the difference in standard deviations, times the standard deviation under
// the id `sd` that the design names (the within-cluster one, the outcome's,
// or the control arm's); the difference is canonical.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::cluster::standardised_effect {

// `difference` as entered, or `standardised_effect` times sd (absent when
// either is); another group or variant refused.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view sd);

// `difference`, or `standardised_effect` = difference over sd while sd is
// above 0; absent otherwise.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, std::string_view sd);

}  // namespace sorvelt::cluster::standardised_effect
