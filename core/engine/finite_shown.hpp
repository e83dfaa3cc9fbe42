#pragma once
// No answer of a computation shows a reader a number that is not finite: not
// an assumption row, a warning or the sentence of a result, and not the
// text of a refusal. Inputs near the ends of what a double holds (a standard
// deviation of 1e-300, an effect of 1e308) can take a quantity the result
// shows past them, in any method; the run's answer is checked here, once,
// as it leaves the engine.
//
// Such a result, or a refusal whose text shows such a number, becomes a
// refusal. When an entered number stands out by its magnitude (1e15 or more,
// or 1e-15 or less, the farthest from 1 first), the refusal is on it, as the
// value too extreme for the computation; otherwise it keeps its kind (a
// result becomes no_solution for the target) with a text that says the
// values lead to a number that is not finite.

#include <expected>

#include "core/values/compute_error.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

std::expected<ComputeResult, ComputeError> shown_finite(
    std::expected<ComputeResult, ComputeError> answer, const EffectiveSchema& schema,
    const RawValues& entered, InferenceTarget target);

}  // namespace sorvelt::engine
