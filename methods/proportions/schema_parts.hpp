#pragma once
// What the schemas of the proportion methods share: the targets. The rate
// parameters are in shared/probability_params.hpp, the effect group of a
// difference of rates in shared/difference_effect.hpp.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::proportions::schema_parts {

// The six targets in their order: sample size, power and detectable effect
// offered; precision offered, or refused with the method's reason; assurance
// and duration refused with their reasons. A method that admits the
// assurance modifier asks for it to be switched on; one that does not says
// it is not admitted.
std::vector<TargetAvailability> targets(
    bool admits_assurance, std::optional<std::string_view> precision_refused = std::nullopt);

}  // namespace sorvelt::proportions::schema_parts
