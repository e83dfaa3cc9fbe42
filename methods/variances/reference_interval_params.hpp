#pragma once
// The entries the reference-interval methods from the whole sample share:
// the interval's coverage and the margin relative to its width.

#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::variances {

// "reference_coverage", 0.95 by default, strictly between 0 and 1.
ParamSpec reference_coverage_spec();

// "half_width_target", 0.1 by default, strictly between 0 and 1, with the
// caller's help.
ParamSpec relative_margin_spec(std::string_view help);

}  // namespace sorvelt::variances
