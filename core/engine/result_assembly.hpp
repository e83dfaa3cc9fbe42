#pragma once
// The second half of a computation: once every axis that takes part has a
// size, the design is evaluated once more and the result gathered, in order:
//
//   1. the final power (tolerated as absent for a precision result of a
//      method that computes none);
//   2. the Monte Carlo diagnostics of that evaluation, with a warning when
//      the standard error stayed above the one asked for, and one when some
//      of its trials had no defined test statistic;
//   3. the method's simulated extras, over the values the target uses;
//   4. the job's cancellation, polled once more;
//   5-7. the method's warnings, the half-width (any refusal but a
//      cancellation passed over) and, under the assurance modifier, the
//      assurance;
//   8-9. the retention after the modifiers' attrition, and the size
//      components: each axis's analysed size and, where dropout applies to a
//      count, the size to recruit, analysed ÷ retention rounded up;
//   10-13. the assumption rows, the notes of how the request was read (each
//      default the answer took, each entry nothing read: entry_notes.hpp),
//      the rows of simulated extras and of the simulation;
//   14. the justification sentence: the method's, the target statement, the
//      modifiers' clauses, the simulation clause and the share of its trials
//      without a defined statistic, one space apart;
//   15. the fingerprint of the inputs.
//
// Nothing of a failed assembly survives, and a result that would hold a
// number that is not finite is refused as no_solution instead.

#include <expected>

#include "core/engine/run_state.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_result.hpp"

namespace sorvelt::engine {

std::expected<ComputeResult, ComputeError> assemble_result(RunState& state);

}  // namespace sorvelt::engine
