#pragma once
// The target list the matched case-control designs and the propensity-score
// stratified comparison share: the test's size, power and detectable odds
// ratio offered; no interval width, no prior and no time axis.

#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::epidemiology::matched {

// The six targets in their order; the precision reason names what would be
// estimated ("the odds ratio of a matched case-control study").
std::vector<TargetAvailability> tested_targets(std::string_view estimated);

}  // namespace sorvelt::epidemiology::matched
