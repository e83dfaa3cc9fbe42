#pragma once
// The inputs of a result that state the effect to detect or the outcome's
// variability and that the calculation took from the schema's default
// because the request did not enter them. The window's form shows each
// default as such before anything is computed; a request typed by hand
// shows nothing, so `ulvarn compute` names each of these.

#include <vector>

#include "core/values/assumption_row.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::shell {

// The result's assumption rows of the role "default" whose parameter holds
// a number (a real, an integer or a vector, not a choice or a switch) and
// is of the effect role (the method's effect parameter, or one of the
// parameterisation group that holds it or of the group "effect") or of the
// variability role (a parameter of a group that states the spread, or one
// whose id names a standard deviation, a variance, a coefficient of
// variation, an intraclass correlation, a dispersion or a between-study
// variance: "sd", "sd_within", "cv_reference", "icc", "variance_ratio",
// "dispersion", "tau_squared"); in the result's order. The schemas mark no
// role of their own: these are the groups and the words of the ids they use.
std::vector<const AssumptionRow*> defaulted_effect_or_variability(const EffectiveSchema& schema,
                                                                  const ComputeResult& result);

}  // namespace sorvelt::shell
