#pragma once
// The target list of the regression methods sized for a test of one
// coefficient: sample size, power and detectable effect offered; precision,
// assurance and duration refused with the family's reasons.

#include <string>
#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::regression {

// The six targets in their order. The precision reason names the
// coefficient: "A confidence-interval width for " + coefficient + " is not
// sized here: …".
std::vector<TargetAvailability> coefficient_targets(std::string_view coefficient);

// The same six with the method's own reason for refusing the duration target.
std::vector<TargetAvailability> coefficient_targets(std::string_view coefficient,
                                                    std::string duration_reason);

}  // namespace sorvelt::regression
