#pragma once
// The effective schema of one method with its switched-on modifiers: what a
// form shows, what a request is checked against and what a computation
// reads. Built afresh for the form and before every computation, curve and
// grid; a pure function of its inputs and of the thread's language.
//
// Parameters come in this order: the shared level "alpha" (left out for a
// method that reads no level), the shared "power_target", the shared
// "half_width_target" for a method offering the precision target without one
// of its own, the method's parameters, one parameter per size axis, then the
// modifiers' parameters modifier by modifier. A method's own "alpha" and
// "power_target" lend their texts to the shared ones instead of appearing
// twice; parameters on the method's effect scale are bound to its
// outcome-scale parameterisation group; every text is localised.

#include <expected>
#include <span>
#include <vector>

#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/modifier_info.hpp"

namespace sorvelt::engine {

// admitted: the modifiers the kernel admits, as the caller describes them;
// copied into the schema. active: the switched-on modifiers, resolved by the
// caller (admitted, no repeats, registration order).
//
// Fails in two cases only, both declaration defects reported with a fixed
// English reason: a kernel offering the precision target with neither an
// outcome-scale group nor a "half_width_target" of its own, and a modifier
// parameter on the effect scale of a kernel without an outcome-scale group.
std::expected<EffectiveSchema, ComputeError> assemble(const Method& kernel,
                                                      std::vector<ModifierInfo> admitted,
                                                      std::span<const Modifier* const> active);

}  // namespace sorvelt::engine
