#pragma once
// The target list of a design whose participants are assessed at a fixed
// follow-up, so that calendar time does not enter its power: what most
// designs of means share.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::targets {

// Sample size, power and detectable effect offered; the precision offered,
// or refused with the reason given; the assurance entry that the admitted
// modifiers call for (targets::assurance_entry); the duration refused
// because the design has no time axis.
std::vector<TargetAvailability> fixed_follow_up(std::optional<std::string_view> precision_refusal,
                                                std::span<const std::string_view> admitted);

}  // namespace sorvelt::targets
