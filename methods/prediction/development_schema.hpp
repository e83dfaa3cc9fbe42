#pragma once
// The schema entries the development methods for binary and time-to-event
// outcomes share: the candidate predictor parameters, the probabilities on
// (0, 1) they are entered as, Riley's shrinkage and optimism targets and the
// group "fit" holding the anticipated R² on the Cox–Snell or the Nagelkerke
// scale.

#include <string_view>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::prediction::development {

// "predictor_parameters": a whole count of at least 1, default 20.
ParamSpec predictor_parameters();

// A probability strictly between 0 and 1 with its default, entered as a
// proportion or a percentage.
ParamSpec probability(std::string_view id, std::string_view label, std::string_view help,
                      double fallback);

// The two R² entries of the group: "r_squared" in "cox_snell",
// "r_squared_nagelkerke" in "nagelkerke".
ParamSpec cox_snell(std::string_view help, double fallback);
ParamSpec nagelkerke(std::string_view help, double fallback);

// "shrinkage_target" (0.9) and the advanced "optimism_target" (0.05).
ParamSpec shrinkage_target();
ParamSpec optimism_target();

// The group "fit", canonical on the Cox–Snell scale; `nagelkerke_help` says
// what the Nagelkerke R² is scaled to.
ParameterisationGroup fit_group(std::string_view nagelkerke_help);

}  // namespace sorvelt::prediction::development
