#pragma once
// The conversion of what a user entered into the canonical values every
// method reads. In order:
//
//   0. a warning for each entered value or variant under an id the schema
//      does not have (it is not used);
//   1. for the detectable-effect target, the group whose canonical parameter
//      is the effect (it is solved for, so not converted);
//   2. every parameter of the schema in order: its entered value or its
//      default, checked against its type; a number converted from its unit
//      (before its bounds are checked, so bounds are in canonical units),
//      then checked for being finite, within bounds and within its typical
//      range (a warning outside it);
//   3. every list: its length matched against its length parameter (a
//      defaulted list with a fill rule is refilled to it), its unit, then
//      each element as a number;
//   4. for the size and duration targets, the size axis to be solved;
//   5. every parameterisation group's chosen variant converted to the
//      group's canonical parameter by the method, then margins entered on the
//      chosen variant's scale.
//
// The first refusal ends the conversion. In form mode (a form being filled
// in) a refused value is left out instead and the conversion goes on; only an
// unknown variant and the method's own refusals still end it.

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::engine {

// Reads only its inputs; the method is asked only for its to_canonical.
std::expected<Canonicalised, ComputeError> canonicalise(const EffectiveSchema& schema,
                                                        const Method& method,
                                                        const RawValues& raw, bool form_mode,
                                                        std::optional<InferenceTarget> target);

// For the size and duration targets, the size axis the computation will
// solve along, as the conversions are told it; none for the other targets.
std::optional<std::string_view> solved_axis_of(const EffectiveSchema& schema,
                                               const Canonicalised& canonical,
                                               std::optional<InferenceTarget> target);

}  // namespace sorvelt::engine
