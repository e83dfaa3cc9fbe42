#pragma once
// What a result says of how its request was read, from the record that
// canonicalisation kept (entry_record.hpp), as warnings that every caller of
// the engine receives alike:
//
//   - "default_input", one for each input that the answer took from the
//     schema's default, in the order of the assumption rows: numbers, lists,
//     choices and switches alike, since each of them moves the answer; not
//     the level and the goals (a target power, assurance or half-width,
//     whatever form a half-width takes), which the justification states;
//   - "unread_input", one for each value entered for a variant other than
//     the one its group is read in, with the variant that reads it and how a
//     request chooses that variant; one for each value entered for a
//     parameter that the request's options, variants or target do not read,
//     with the options, variants or targets that read it; and one for each unit but the default unit given for a
//     parameter entered without a value, whose default is stated in its
//     default unit.

#include <span>
#include <vector>

#include "core/engine/canonicalised.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::engine {

// The rows are the result's, whose displays the notes of defaults quote.
std::vector<Warning> entry_notes(const EffectiveSchema& schema, const RawValues& raw,
                                 const Canonicalised& canonical,
                                 std::span<const AssumptionRow> rows, InferenceTarget target);

}  // namespace sorvelt::engine
