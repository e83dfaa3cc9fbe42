#pragma once
// The schema entries the dose-response methods declare alike: the number of
// groups, the contrast's coefficients and the groups' relative sizes (vectors
// as long as "groups"), a profile of one value per group, the size axis of
// group 1 and the target reasons they share.

#include <optional>
#include <string_view>

#include "core/values/param_spec.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::pharma::dose_response {

// "groups": 2 to 64 parallel groups counting the control, 4 by default.
ParamSpec groups_spec();

// "contrast_coefficients": one weight per group, of any sign, filled from −1
// to 1.
ParamSpec coefficients_spec();

// "group_share": one positive weight per group against group 1, all 1 at
// first.
ParamSpec shares_spec();

// A vector of one value per group ("Group {i}"), without fill.
ParamSpec profile_spec(std::string_view id, std::string_view label, std::string_view help,
                       Dimension dimension, Bounds element_bounds);

// "participants_reference": the participants of group 1, the control.
SizeAxis size_axis_spec();

// The duration entry of the designs assessed at a fixed follow-up.
TargetAvailability no_time_axis();

}  // namespace sorvelt::pharma::dose_response
