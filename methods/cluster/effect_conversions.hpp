#pragma once
// The group "effect" of the cluster designs that compare two means or two
// proportions: its canonical parameter "difference" is entered as itself or
// through one other variant — "standardised" (the difference in standard
// deviations, times the standard deviation the design names) for means,
// "proportion" (the treatment arm's proportion "p_treatment", less
// "p_control") for proportions. Each design's to_canonical and
// from_canonical answer through these.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::cluster::effect {

// "difference" as entered, or "standardised_effect" times the entry sd;
// absent when an entry the variant needs is missing. Another group is
// unknown_group, another variant of "effect" unknown_variant.
std::expected<std::optional<double>, ComputeError> standardised_to_canonical(
    std::string_view group, std::string_view variant, const Values& values, std::string_view sd);
// The variant's entry from the canonical difference: itself, or over sd
// while sd is above 0; absent otherwise.
std::optional<std::vector<IdValue>> standardised_from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view sd);

// "difference" as entered, or "p_treatment" − "p_control"; absent and
// refused as standardised_to_canonical.
std::expected<std::optional<double>, ComputeError> proportion_to_canonical(std::string_view group,
                                                                           std::string_view variant,
                                                                           const Values& values);
// The variant's entry from the canonical difference: itself, or
// "p_treatment" = "p_control" + difference with the control entered.
std::optional<std::vector<IdValue>> proportion_from_canonical(std::string_view group,
                                                              std::string_view variant,
                                                              const Values& values);

}  // namespace sorvelt::cluster::effect
