#pragma once
// The target list the rate methods share: sample size, power and
// detectable effect offered; precision offered or refused with the method's
// reason; assurance and duration refused with the family's reasons (the
// engine decides the assurance entry itself from the assurance modifier).

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/target_availability.hpp"

namespace sorvelt::rates {

// The six targets in their order; precision is offered when no refusal is given.
std::vector<TargetAvailability> targets(std::optional<std::string_view> precision_refusal);

}  // namespace sorvelt::rates
