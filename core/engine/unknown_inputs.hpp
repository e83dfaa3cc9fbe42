#pragma once
// Entered values and variant choices under ids that the effective schema does
// not have. They play no part in the calculation (the readers ignore what
// they do not know), so a misspelt id would silently leave its parameter at
// its default; each is named in a warning instead, with the nearest id of
// the schema when one is close.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The warnings for the values and variants that name no parameter or group
// of the schema: values first, then variants, each in id order.
std::vector<Warning> unknown_input_warnings(const EffectiveSchema& schema, const RawValues& raw);

// A missing_parameter refusal with the entered id that names no parameter of
// the schema and whose nearest parameter is the missing one ("sdd" for a
// missing "sd"), the first such in id order; any other error as it is.
ComputeError with_misspelt_entry(ComputeError error, const EffectiveSchema& schema,
                                 const RawValues& raw);

}  // namespace sorvelt::engine
