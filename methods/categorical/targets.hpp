#pragma once
// The target list the categorical methods share: sample size, power and
// detectable effect offered; precision refused with the method's reason;
// the assurance entry that the admitted modifiers call for
// (targets::assurance_entry); the duration refused because the design has
// no time axis.

#include <span>
#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::categorical {

// The duration reason of a design whose subjects are classified at fixed
// points rather than followed in calendar time.
inline constexpr std::string_view classified_once =
    "This design has no time axis: each subject is classified once (or once before and once "
    "after), so calendar time does not enter the power function.";

// The six targets in their order.
std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        std::span<const std::string_view> admitted,
                                        std::string_view duration_reason = classified_once);

}  // namespace sorvelt::categorical
