#pragma once
// The target list the multi-arm designs of means share: sample size, power
// and detectable effect offered; precision refused with the method's own
// reason; assurance refused because no prior on a multi-arm effect is
// admitted yet (the engine rewrites that entry from the assurance modifier
// anyway); duration refused because the design has no time axis.

#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::means::multi_arm {

// The usual reason a design assessed at a fixed follow-up gives for refusing
// the duration target.
inline constexpr std::string_view fixed_follow_up_duration =
    "This design has no time axis: participants are assessed at a fixed follow-up, so calendar "
    "time does not enter the power function.";

// The six targets in their order, with these English reasons.
std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        std::string_view duration_reason = fixed_follow_up_duration);

}  // namespace sorvelt::means::multi_arm
