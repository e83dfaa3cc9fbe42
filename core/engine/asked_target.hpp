#pragma once
// A refusal made under the name of a quantity the request did not ask for:
// the power an evaluation could not compute while a size, an effect or a
// precision was searched for, the half-width of an interval, a method's own
// inner step. The user asked for the target, and the refusal is the
// target's: "no solution for `sample_size`", never "for `power`" under a
// sample-size request. As a value too extreme for the computation, it names
// instead the entry that stands out by its magnitude, when one does
// (extreme_entries.hpp), with the reason it was given.

#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

ComputeError for_target_asked(ComputeError error, const EffectiveSchema& schema,
                              const RawValues& entered, InferenceTarget target);

}  // namespace sorvelt::engine
