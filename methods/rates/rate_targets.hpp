#pragma once
// The target list the rate methods share: sample size, power and
// detectable effect offered; precision offered or refused with the method's
// reason; the assurance entry that the admitted modifiers call for
// (targets::assurance_entry); the duration refused with the family's reason.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::rates {

// The reason a design followed for a fixed exposure gives for not solving
// for a duration.
inline constexpr std::string_view exposure_is_entered =
    "The follow-up is entered as the exposure per subject, so calendar time is an input here "
    "rather than a quantity to solve for; lengthen the exposure and read the size.";

// The six targets in their order; precision is offered when no refusal is given.
std::vector<TargetAvailability> targets(std::optional<std::string_view> precision_refusal,
                                        std::span<const std::string_view> admitted,
                                        std::string_view duration_reason = exposure_is_entered);

}  // namespace sorvelt::rates
