#pragma once
// Schema entries the variance family's methods share: the precision
// criterion of an interval design, the replicates of a replicated design,
// the optional inputs that size an interval to a tolerance probability and
// the target lists of the tested designs.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::variances {

// "criterion": "interval_width" (the default) or "relative_error"; the help
// names the scale the interval is on (`scale_phrase`, "the variance ratio").
ParamSpec criterion_spec(std::string_view scale_phrase);

// "replicates": a whole count from 2 to 100, default 2, with the caller's help.
ParamSpec replicates_param(std::string_view help);

// "tolerance_probability" and "pilot_size", both optional, in that order.
std::array<ParamSpec, 2> tolerance_params();

// The targets of a design that is tested and also sized by its interval:
// sample size, power, detectable effect and precision offered; assurance (no
// prior on a variability) and duration (no time axis) refused.
std::vector<TargetAvailability> tested_interval_targets();

// The same targets for a tested design that offers no interval: precision
// refused with the caller's reason.
std::vector<TargetAvailability> tested_targets(std::string precision_reason);

}  // namespace sorvelt::variances
