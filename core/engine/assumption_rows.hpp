#pragma once
// The assumption table of a computed result: one row for each quantity that
// went into the computation or came out of it, as the result sheet, the
// reports and the justification sentence (through Reported) show it. Three
// passes, in this order, nothing sorted afterwards:
//
//   1. the schema's parameters: each ungrouped parameter and each list of a
//      chosen variant with its value, role and source; a size the search
//      moved away from its entered value shows the size used, as derived;
//   2. every parameterisation group in each of its variants, as the method
//      expresses the canonical values in them (from_canonical);
//   3. the quantities the method derives for display (derived_extras).
//
// The goals the target does not use (unconsumed_goals) never get a row, nor
// does a parameter the settings leave unused (in_play), nor a number of
// pass 2 that is not finite (a conversion that overflowed): there is nothing
// to show for it. Each id has one row, that of the first pass that shows it:
// a quantity a method derives that a variant already expresses is not
// repeated. Pass 3 shows what the method derives, whatever the settings make
// of a parameter of the same id; a method leaves out a count it cannot
// state.
// A number is quoted as i18n::quoted_number quotes it: while the run's
// entered numbers are in scope, an input as entered (a target power of
// 0.999999999, not 1), any other number in the engine's form.
// Every text follows the calling thread's language.

#include <expected>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::engine {

// method is the running method, wrapped by the modifiers. Fails only when a
// group of the schema has no usable canonical parameter (canonical_param_of).
std::expected<std::vector<AssumptionRow>, ComputeError> build_assumptions(
    const EffectiveSchema& schema, const Method& method, const Canonicalised& canonical,
    const IdMap<double>& sizes, InferenceTarget target);

// The row of a number a variant expresses under a parameter id: the label,
// unit (a time in days) and source of the schema parameter with that id, or
// the id itself as label, no unit and source kernel when the schema has none.
AssumptionRow variant_row(const EffectiveSchema& schema, std::string_view id, double value,
                          ParamRole role);

// The label a parameter's row shows: a margin entered on the scale of an
// outcome-scale group takes the chosen variant's margin label ("Equivalence
// limit, as a ratio (…)"), every other parameter its own.
const std::string& row_label(const EffectiveSchema& schema, const ParamSpec& p,
                             const Canonicalised& canonical);

// The elements as numbers are quoted (i18n::quoted_number: the engine's
// form, an entered one as entered), joined by ", " in English and by U+202F
// then "; " in French, where the comma is the decimal separator.
std::string vector_display(const std::vector<double>& elements);

}  // namespace sorvelt::engine
