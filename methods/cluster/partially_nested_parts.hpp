#pragma once
// What the partially nested designs share, in which only the treated arm is
// clustered: the two size axes (the treated arm's clusters, and the control
// arm's participants treated individually) and the targets.

#include <span>
#include <string_view>
#include <vector>

#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::cluster::partially_nested {

inline constexpr std::string_view treated_clusters_axis_id = "clusters";
inline constexpr std::string_view individuals_axis_id = "individuals";

// "clusters" (k, never inflated for dropout, no default) and "individuals"
// (N₂, inflated for dropout, 100 by default), both whole.
std::vector<SizeAxis> axes();
// Sample size, power and detectable effect; precision, assurance (by the
// modifiers admitted) and duration refused with their reasons.
std::vector<TargetAvailability> targets(std::span<const std::string_view> admitted);

}  // namespace sorvelt::cluster::partially_nested
