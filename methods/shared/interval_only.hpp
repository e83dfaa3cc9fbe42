#pragma once
// For the designs that only estimate (reference intervals, capability
// intervals, survey sampling): the refusal of a request for power, and the
// targets of their schemas, of which only precision is offered.

#include <string>
#include <string_view>
#include <vector>

#include "core/values/compute_error.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::interval_only {

// unsupported_target "power" for method_id. `what` names what the design
// estimates, with its article ("a reference interval"), already rendered by
// the method under its own key.
ComputeError no_test(std::string_view method_id, std::string_view what);

// Six availabilities in the order precision (available), sample_size, power,
// detectable_effect, assurance, duration, the refused ones with fixed English
// reasons; `what` as for no_test, but in English.
std::vector<TargetAvailability> targets(std::string_view what);

}  // namespace sorvelt::interval_only
