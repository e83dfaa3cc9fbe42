#pragma once
// Each size axis of a method as a parameter of its effective schema, so that
// a form can hold an entered size and a request can carry one.

#include <span>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::engine {

// One parameter per axis, in the axes' order, with the axis's id and
// (already localised) label and the source size_axis. A whole axis takes
// integers of at least 1; any other axis reals above 0, or from 0 on for a
// duration. The help is the axis's own (or its label as a sentence) followed
// by a sentence on when to fill it in: a fixed axis is always entered and
// required; a solvable one is optional, and left empty it is what the solver
// produces. Scale fixed count, no units, the axis default as default.
std::vector<ParamSpec> size_axis_params(std::span<const SizeAxis> axes);

}  // namespace sorvelt::engine
