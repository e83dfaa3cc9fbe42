#pragma once
// What a form shows beside the values being entered: each parameterisation
// group in its other variants (the standardised effect next to two entered
// means) and the quantities the method, wrapped by its modifiers, derives
// from the entries (the level of each test under a false-discovery rate).
// Asked every time the form changes, so nothing is solved and almost nothing
// fails: the values are made canonical in form mode and prepared as for a
// computation, with every later refusal passed over, and a missing level
// taken as 0.05 whatever the method reads. Under the form's target, a value
// derived from what its answer solves for or sets aside
// (unread_by_target.hpp) is not the answer's, and is not shown.

#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::engine {

// Rows with a value, role derived and the engine's number form, the group
// rows first, then the derived quantities; a value that is not finite has
// no row, nor has a group's value of a parameter the settings leave unused
// (in_play), and an id has one row: a derived quantity under the id of a
// group's row or of a parameter with a value of its own is not shown. A
// quantity the method derives is shown whatever the settings make of a
// parameter of the same id.
// The errors are a refusal of the canonical values in form mode, and that
// of values that take a distribution outside its domain (law_stops.hpp).
// Without a target, every value the form holds is read.
std::expected<std::vector<AssumptionRow>, ComputeError> derived_pass(
    const Method& method, std::span<const Modifier* const> modifiers,
    const EffectiveSchema& schema, const RawValues& raw,
    std::optional<InferenceTarget> target = std::nullopt);

}  // namespace sorvelt::engine
