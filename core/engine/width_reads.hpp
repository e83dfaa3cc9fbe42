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
// element for a list, each other option for a choice), and without the
// entries the request leaves unread, as the request itself takes them. A neighbour whose
// half-width at the state's sizes differs decides at once that the default is
// read (one evaluation, no search); otherwise the first neighbour that can be
// computed decides. An input that none leaves computable counts as read. A
// default the neighbours leave alone is read still when the half-width at the
// state's sizes moves beyond rounding (1e-12 of it) at some point of its range
// (twelve halvings of the way to each finite end, ten doublings towards an
// open one), or at a choice's other options: an answer that is the largest of
// several criteria moves with an input of a criterion that does not bind only
// once that criterion does. Two computations at most per default (one per
// option of a choice), then up to 24 evaluations, the scan ending at the
// first that moves; none without a recompute. A cancellation is returned as
// it is.
std::expected<void, ComputeError> drop_defaults_the_answer_ignores(
    RunState& state, const DesignSize& size, std::optional<double> width);

}  // namespace sorvelt::engine
