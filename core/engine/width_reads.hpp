#pragma once
// Which defaults a precision answer reads. An interval's half-width need not
// depend on every input of the design: that of a difference of means does not
// read the difference to detect, which only the power reported beside it
// does. So under the precision target a default counts as read only when the
// half-width at the solved sizes moves with it.

#include <expected>

#include "core/engine/run_state.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// Takes out of the record's defaults each one the half-width (width, at the
// state's sizes) does not move with: the request is canonicalised again with
// the default entered at a neighbouring value, a tenth away (a tenth from 0,
// a whole step for a count, the first element for a list, each other option
// for a choice), and the half-width evaluated at the same sizes. The first
// neighbour whose half-width can be computed decides; an input that none
// leaves computable counts as read. Two evaluations at most per default
// (one per option of a choice), and no search. A cancellation is returned as
// it is.
std::expected<void, ComputeError> drop_defaults_the_width_ignores(RunState& state, double width);

}  // namespace sorvelt::engine
