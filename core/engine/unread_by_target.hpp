#pragma once
// What a form may hold that the answer under its target does not read, from
// another target or an earlier entry: the goals the target sets aside
// (unconsumed_goals.hpp), the effect the detectable-effect target solves for
// (every entry of its group, which the form shows as solved for) and the
// sizes the size, duration, precision and assurance targets solve (the axis
// solved along, as the computation picks it, or every axis a design search
// sets). The answer holds its own values for them; a value worked out from
// the form's would contradict it.

#include <string>
#include <vector>

#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::engine {

// The ids of those values, in no set order.
std::vector<std::string> unread_by_target(const EffectiveSchema& schema, const Method& method,
                                          const Canonicalised& canonical, InferenceTarget target);

}  // namespace sorvelt::engine
