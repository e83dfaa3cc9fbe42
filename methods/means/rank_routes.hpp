#pragma once
// What the rank tests of the means family share: the assumed shape of the
// population with its efficiency factor, the choice between the two sizing
// routes, and the two-sided normal power of Noether's route.
//
// Neither route is exact; a rank test's power at a finite size has no closed
// form. Noether's route evaluates a normal power on the distance of an
// exceedance probability from one half; the efficiency route evaluates the
// matching t test at the sizes divided by the shape's efficiency factor W
// (the rank test's size over the t test's at equal power).

#include <expected>
#include <string_view>

#include "core/numeric/dist/rank_family.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::rank {

enum class Route { noether, efficiency };

// The choice "family": the four shapes with their effect on the size, the
// normal first and preselected (the options' order is not the shapes' own).
ParamSpec family_spec();

// The choice "method": "noether" (preselected) then "efficiency", each with
// the caller's help; the efficiency help comes first in the arguments.
ParamSpec method_spec(std::string_view efficiency_help, std::string_view noether_help);

// The shape with that option id, or invalid_parameter on "family" quoting it.
std::expected<dist::RankFamily, ComputeError> family_of(std::string_view id);

// The route with that option id (compared exactly), or invalid_parameter on
// "method" quoting it.
std::expected<Route, ComputeError> route_of(std::string_view id);

// W: 1 for the uniform, π/3 for the normal, 9/π² for the logistic and 2/3 for
// the double exponential, each the double nearest the exact form.
double efficiency_factor(dist::RankFamily family);

// Φ(x − z) + Φ(−x − z) with z the upper alpha/2 point: both tails count, so
// it is alpha at x = 0 and never below.
double two_sided_normal_power(double x, double alpha);

}  // namespace sorvelt::rank
