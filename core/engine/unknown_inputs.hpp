#pragma once
// Entered values, units and variant choices under ids that the effective
// schema does not have. They play no part in the calculation (the readers
// ignore what they do not know), so a misspelt id would silently leave its
// parameter at its default or in its default unit; each is named in a
// warning instead, with the nearest id of the schema when one is close.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/entry_record.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::engine {

// At most this many ids are named; one more warning counts the rest.
inline constexpr std::size_t named_unknown_inputs = 10;

// The known id nearest to id by edit distance (insertions, deletions,
// substitutions and swaps of neighbours, letter case ignored), when it is
// within a third of id's length (at least one edit); the first in the list
// on a tie.
std::optional<std::string_view> nearest_id(std::string_view id,
                                           std::span<const std::string_view> known);

// The members of values and units that name no parameter of the schema, and
// of variants that name no group, each recorded as unknown.
EntryRecord unknown_members(const EffectiveSchema& schema, const RawValues& raw);

// The warnings for the members recorded as unknown: values first, then
// units, then variants, each in id order.
std::vector<Warning> unknown_input_warnings(const EffectiveSchema& schema,
                                            const EntryRecord& entries);

// A missing_parameter refusal with the entered id that names no parameter of
// the schema and whose nearest parameter is the missing one ("sdd" for a
// missing "sd"), the first such in id order; an invalid_parameter refusal
// whose reason says which unit was entered under an id whose nearest
// parameter is the refused one, and not applied ("alfa" in percent for an
// alpha of 5 refused as out of range); any other error as it is.
ComputeError with_misspelt_entry(ComputeError error, const EffectiveSchema& schema,
                                 const RawValues& raw);

}  // namespace sorvelt::engine
