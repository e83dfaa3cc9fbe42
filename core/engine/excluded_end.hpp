#pragma once
// The ends of a probability-like range. A parameter of the probability
// dimension, or one whose range lies within [0, 1], excludes 0 or 1 because
// what is computed from it breaks there: a quantile at 1 − x, 1 − x/2 or
// (1 + x)/2, a logarithm of x or of 1 − x. A value whose distance d from such
// an end is 2⁻⁵³ or less is that end to this arithmetic (1 − d/2 rounds to
// 1), so it is refused as the end itself is: the test the significance
// level passes at 0 (usable_alpha). Ends of other ranges, and ends a range
// includes, are left alone: there the value is used as it is.

#include <optional>
#include <string>

#include "core/values/bounds.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// The excluded end, 0 or 1, that x cannot be told from; none when x keeps
// its distance. x lies within the bounds.
std::optional<double> indistinct_excluded_end(const ParamSpec& spec, const Bounds& bounds,
                                              double x);

// The refusal of a single value that indistinct_excluded_end finds at an end,
// naming the value; none otherwise.
std::optional<std::string> near_excluded_end(const ParamSpec& spec, const Bounds& bounds, double x);

// The same refusal for one element of a list, the element named by the
// caller.
std::optional<std::string> element_near_excluded_end(const ParamSpec& spec, const Bounds& bounds,
                                                     double x);

}  // namespace sorvelt::engine
