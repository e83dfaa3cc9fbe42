#pragma once
// Which defaults a precision answer reads. An interval's half-width need not
// depend on every input of the design: that of a difference of means does not
// read the difference to detect, which only the power reported beside it
// does. So under the precision target a default counts as read only when the
// answer moves with it.

#include <expected>
#include <optional>

#include "core/engine/run_state.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"

namespace sorvelt::engine {

// Takes out of the record's defaults each one the answer (its size, and the
// half-width it achieves) does not move with: the request is computed again,
// through the state's recompute, with the default entered at a neighbouring
// value, a tenth away (a tenth from 0, a whole step for a count, the first
// element for a list, each other option for a choice). A neighbour whose
// half-width at the state's sizes differs decides at once that the default is
// read (one evaluation, no search); otherwise the first neighbour that can be
// computed decides. An input that none leaves computable counts as read. Two
// computations at most per default (one per option of a choice); none
// without a recompute. A cancellation is returned as it is.
std::expected<void, ComputeError> drop_defaults_the_answer_ignores(
    RunState& state, const DesignSize& size, std::optional<double> width);

}  // namespace sorvelt::engine
