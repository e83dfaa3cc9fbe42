#pragma once
// The schema pieces every review shares: its two size axes (the number of
// studies and the average size of one study) and the sidedness choice.

#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameter_schema.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::meta {

// "studies" (whole, no default), then the per-study axis with the label and
// help given (an average, default 25); attrition applies to neither.
std::vector<SizeAxis> review_axes(std::string_view per_study_id, std::string_view label,
                                  std::string_view help);

// "tails", with the help that says a margin frame ignores it.
ParamSpec review_tails_param();

// The schema of a review of one-group studies (correlations, paired means):
// the method's own parameters, the heterogeneity parameters and the
// sidedness; its effect group and the heterogeneity group; the two axes and
// the review's targets.
ParameterSchema one_group_schema(std::vector<ParamSpec> own, ParameterisationGroup effect,
                                 std::string_view per_study_id, std::string_view label,
                                 std::string_view help);

}  // namespace sorvelt::meta
